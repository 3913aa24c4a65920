// tests/engine/render/ProceduralTexturesTest.cpp
#include "engine/render/ProceduralTextures.h"

#include <gtest/gtest.h>

namespace {

using engine::ProceduralTextures;

TEST(ProceduralTextures, BayLinesAreOpaqueOnThreeSidesAndClearInside) {
    const engine::RgbaImage bay = ProceduralTextures::paintParkingBay(64, 128, 4);
    EXPECT_GT(bay.at(1, 64).a, 0.7f);    // left line
    EXPECT_GT(bay.at(62, 64).a, 0.7f);   // right line
    EXPECT_GT(bay.at(32, 1).a, 0.7f);    // back line, at the top of the picture
    EXPECT_EQ(bay.at(32, 126).a, 0.0f);  // open front
    EXPECT_EQ(bay.at(32, 64).a, 0.0f);   // the bay itself
}

}  // namespace
