// engine/render/TextureNoise.h
// Noise to paint textures with by code, the same on every machine for the same seed: a hash of a
// pixel, smooth value noise and its layered sum that tile over a whole number of cells, and the
// nearest points of a jittered grid (stones, pebbles, tiles of a pavement).
#pragma once

#include <cstdint>

namespace engine::noise {

/// A value in [0, 1) for the integer point (x, y); deterministic in `seed`.
float hash01(int x, int y, std::uint64_t seed);

/// Tileable value noise in 0..1 over a `period`-cell lattice; deterministic in `seed`.
float tile(float x, float y, int period, std::uint64_t seed);
/// Sum of `octaves` tile layers, each twice as fine and half as strong, in 0..1.
float tileFbm(float x, float y, int period, int octaves, std::uint64_t seed);

/// The nearest of a jittered grid of cell centres, tileable over `period` cells: the distances
/// to the nearest and the second nearest, and the nearest cell's own value in [0, 1).
struct CellHit {
    float d1 = 1e9f, d2 = 1e9f;
    float value = 0.0f;
};
CellHit cells(float x, float y, int period, std::uint64_t seed);

}  // namespace engine::noise
