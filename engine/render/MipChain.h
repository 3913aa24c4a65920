// engine/render/MipChain.h
// The smaller pictures a trilinear texture is filtered between, made on the CPU instead of by the
// driver: a software rasteriser builds its mipmap pipeline the first time it is asked for one, a
// pause of a tenth of a second in the first frame that uploads a floor.
#pragma once

#include <vector>

#include "engine/render/RgbaImage.h"

namespace engine {

/// Levels 1 and down of an sRGB picture's mipmap chain, to 1 x 1: each half the one before
/// (rounded down, at least 1 px), every texel the mean in linear light of the 2 x 2 texels it
/// covers (alpha averaged as it is). Empty for an empty or 1 x 1 picture.
[[nodiscard]] std::vector<RgbaImage> srgbMipLevels(const RgbaImage& base);

}  // namespace engine
