/*
 * Checks that mesh normals and bounds are computed from the vertices, and that an animator moves
 * its state time by its speed. Both are recomputed by explicit calls after the mesh data is set.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace {

using MeshDataTest = EngineTest;

TEST_F(MeshDataTest, NormalsAndBoundsFollowTheVertices) {
    eng::Mesh* mesh = eng::Mesh::Create("Quad");
    mesh->set_vertices({{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {0.0f, 4.0f, 0.0f}, {2.0f, 4.0f, 1.0f}});
    // The last triangle names vertex 7 of a mesh with four, so it must not affect vertex 0, whose
    // normal then comes from the first triangle alone.
    mesh->set_triangles({0, 1, 2, 2, 1, 3, 7, 0, 1});
    mesh->RecalculateNormals();
    ASSERT_EQ(mesh->normals().size(), 4u);
    EXPECT_EQ(mesh->normals()[0], eng::Vector3(0.0f, 0.0f, 1.0f))
        << "a triangle of a missing vertex is skipped";
    mesh->RecalculateBounds();
    // The corners are (0, 0, 0) and (2, 4, 1), so the centre is halfway between them.
    EXPECT_EQ(mesh->boundsCenter(), eng::Vector3(1.0f, 2.0f, 0.5f));
    EXPECT_EQ(mesh->boundsSize(), eng::Vector3(2.0f, 4.0f, 1.0f));
    mesh->Clear();
    EXPECT_TRUE(mesh->vertices().empty());
    EXPECT_EQ(mesh->boundsSize(), eng::Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(MeshDataTest, AnAnimatorAdvancesByItsSpeedAndANewControllerStartsAtTheDefault) {
    auto* animator = eng::GameObject::Create("Marker")->AddComponent<eng::Animator>();
    eng::AnimatorStateInfo info;
    info.shortNameHash = eng::Animator::StringToHash("idle");
    info.length = 2.0f;
    animator->SetCurrentStateInfo(0, info);
    animator->speed = 0.5f;
    // Two seconds at half speed is one second of a two-second state, hence 0.5.
    animator->Update(2.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // A step of zero still counts as an update.
    animator->Update(0.0f);
    EXPECT_EQ(animator->updateCount(), 2);
    animator->set_runtimeAnimatorController(eng::AnimatorController::Create("kind2"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
    EXPECT_EQ(animator->runtimeAnimatorController()->name(), "kind2");
}

}  // namespace
