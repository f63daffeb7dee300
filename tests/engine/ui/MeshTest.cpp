/*
 * Checks how float colours turn into bytes and how quads are indexed in a mesh.
 */
#include <gtest/gtest.h>

#include "engine/ui/Mesh.h"

namespace {

TEST(MeshTest, ColoursBecomeBytesClampedAndRoundedToNearest) {
    // 0.5 × 255 = 127.5 gives 128 and 63.75 gives 64; truncation would give 127 and 63.
    EXPECT_EQ(engine::Color32::From({0.5f, 0.25f, 1.2f, -0.1f}), (engine::Color32{128, 64, 255, 0}));
    EXPECT_EQ(engine::Color32::From({0.0f, 1.0f, 0.2f, 0.8f}), (engine::Color32{0, 255, 51, 204}));
}

TEST(MeshTest, AQuadIndexesItsFourVerticesAsTwoTriangles) {
    engine::Mesh mesh;
    mesh.AddQuad({}, {}, {}, {});
    mesh.AddQuad({}, {}, {}, {});
    EXPECT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
}

}  // namespace
