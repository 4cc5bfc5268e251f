/*
 * Checks how FieldActorCopy reproduces another object's picture with renderers of its own. A copy
 * takes one of several forms: a single sprite, two sprites, a chain of bands or a mesh, and each
 * form uses some of the child renderers and hides the ones it does not need. Sync later carries
 * the source's changing state over, and Clear undoes the copy according to the form it had.
 * Sprites and materials are shared with the source, while a mesh is duplicated and so has to be
 * destroyed by the copy.
 */
#include "game/field/actors/FieldActorCopy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "support/EngineTest.h"

namespace {

using game::FieldActorCopy;

class FieldActorCopyTest : public EngineTest {
protected:
    // Builds the hierarchy the copy expects: Copy holds Root, and Root holds Primary, Secondary
    // and Mesh, the last with both mesh components. The root is set before the first Child() call,
    // which parents to it.
    void SetUp() override {
        eng::GameObject* object = eng::GameObject::Create("Copy");
        copy = object->AddComponent<FieldActorCopy>();
        copy->root = eng::GameObject::Create("Root");
        copy->root->transform()->SetParent(object->transform(), false);
        copy->primarySprite = Child("Primary")->AddComponent<eng::SpriteRenderer>();
        copy->secondarySprite = Child("Secondary")->AddComponent<eng::SpriteRenderer>();
        eng::GameObject* meshObject = Child("Mesh");
        copy->meshRenderer = meshObject->AddComponent<eng::MeshRenderer>();
        copy->meshFilter = meshObject->AddComponent<eng::MeshFilter>();
    }
    // Needs copy->root to be set. The false keeps the child's local placement, so it starts at the
    // root's origin.
    eng::GameObject* Child(const std::string& name) {
        eng::GameObject* child = eng::GameObject::Create(name);
        child->transform()->SetParent(copy->root->transform(), false);
        return child;
    }
    // Names the sprite and material after the object, so each source has its own and a copy can be
    // traced to the right one. Without a parent the source stands alone in the scene.
    static eng::SpriteRenderer* Sprite(const std::string& name, eng::Transform* parent = nullptr) {
        eng::GameObject* object = eng::GameObject::Create(name);
        if (parent != nullptr)
            object->transform()->SetParent(parent, false);
        auto* renderer = object->AddComponent<eng::SpriteRenderer>();
        renderer->set_sprite(eng::Sprite::Create(name + "Sprite"));
        renderer->set_sharedMaterial(eng::Material::Create("Sprites/Default", name + "Material"));
        return renderer;
    }
    FieldActorCopy* copy = nullptr;
};

TEST_F(FieldActorCopyTest, BandsAreCopiedAsAChainOnTheirOwnLayer) {
    eng::SpriteRenderer* only = Sprite("Band0");
    // The position goes to the root, so the copied parts move together and keep their own local
    // offsets.
    copy->CopyBands({only}, {1.0f, 2.0f, 0.0f});
    EXPECT_TRUE(copy->GetBandCopies().empty()) << "one band uses only the primary sprite";
    EXPECT_EQ(copy->primarySprite->sprite(), only->sprite());
    EXPECT_EQ(copy->root->transform()->localPosition(), eng::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_FALSE(copy->secondarySprite->gameObject()->activeSelf());
    EXPECT_FALSE(copy->meshRenderer->gameObject()->activeSelf());

    // The sources form a chain, band 2 under band 1 under band 0, and the copies have to repeat it
    // for the local offsets to mean the same.
    eng::SpriteRenderer* band1 = Sprite("Band1", only->transform());
    band1->transform()->set_localPosition({0.0f, 8.0f, 1.0f});
    eng::SpriteRenderer* band2 = Sprite("Band2", band1->transform());
    copy->CopyBands({only, band1, band2}, {0.0f, 0.0f, 0.0f});
    const auto& bands = copy->GetBandCopies();
    // Three sources make two extra objects, because the primary sprite stands for band 0. So
    // bands[0] copies band 1 and bands[1] copies band 2.
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0]->transform()->parent(), copy->primarySprite->transform());
    EXPECT_EQ(bands[1]->transform()->parent(), bands[0]->transform());
    EXPECT_EQ(bands[0]->transform()->localPosition(), eng::Vector3(0.0f, 8.0f, 1.0f));
    EXPECT_EQ(bands[1]->sprite(), band2->sprite());
    EXPECT_EQ(bands[1]->gameObject()->layer(), FieldActorCopy::kBandLayer);
    EXPECT_EQ(bands[0]->gameObject()->name(), "Band1");

    // An empty list is an error and not an empty copy, since the first band is needed for the
    // primary sprite.
    EXPECT_THROW(copy->CopyBands({}, {0.0f, 0.0f, 0.0f}), eng::IndexOutOfRangeException);
    EXPECT_THROW(copy->CopySprite(nullptr, {0.0f, 0.0f, 0.0f}), eng::NullReferenceException);
}

TEST_F(FieldActorCopyTest, ClearDestroysACopiedMeshButLeavesTheMeshComponentsOfASpriteCopy) {
    eng::GameObject* sourceObject = eng::GameObject::Create("Source");
    auto* sourceFilter = sourceObject->AddComponent<eng::MeshFilter>();
    auto* sourceRenderer = sourceObject->AddComponent<eng::MeshRenderer>();
    sourceRenderer->set_sharedMaterial(eng::Material::Create("Field/Band", "BandMaterial"));
    eng::Mesh* source = eng::Mesh::Create("Band");
    source->set_vertices({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}});
    source->set_uv({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}});
    // No normals are given to the source, yet the copy is expected to have three, one for each
    // vertex.
    source->set_triangles({0, 2, 1});
    source->set_colors({eng::Color::white(), eng::Color::white(), eng::Color::white()});
    sourceFilter->set_sharedMesh(source);

    copy->CopyMesh(sourceRenderer, sourceFilter);
    eng::Mesh* copied = copy->GetCopiedMesh();
    ASSERT_NE(copied, nullptr);
    // A separate mesh is what lets Clear destroy the copy's mesh while the source goes on drawing
    // its own.
    EXPECT_NE(copied, source);
    EXPECT_EQ(copied->vertices(), source->vertices());
    EXPECT_EQ(copied->triangles(), source->triangles());
    EXPECT_EQ(copied->normals().size(), 3u);
    EXPECT_EQ(copy->meshFilter->sharedMesh(), copied);
    // The material is shared, not duplicated, so it is the same pointer on both renderers.
    EXPECT_EQ(copy->meshRenderer->sharedMaterial(), sourceRenderer->sharedMaterial());
    EXPECT_FALSE(copy->primarySprite->gameObject()->activeSelf());

    // Watches the mesh through a Ref, because the raw pointer would dangle once the mesh is gone.
    eng::Ref<eng::Mesh> watched(copied);
    copy->Clear();
    // The check on the mesh comes after a full frame, since a destroy may wait for the frame's
    // end.
    Frames(1);
    EXPECT_EQ(watched.get(), nullptr) << "the copied mesh is destroyed";
    EXPECT_EQ(copy->meshFilter->sharedMesh(), nullptr);
    EXPECT_EQ(copy->meshRenderer->sharedMaterial(), nullptr);
    EXPECT_EQ(source->vertices().size(), 3u) << "the source keeps its mesh";

    // Puts a mesh into the filter by hand before a sprite copy. Clear must go by the form of the
    // last copy, or it would empty a filter that this copy never filled.
    copy->meshFilter->set_sharedMesh(source);
    copy->CopySprite(Sprite("Body"), {0.0f, 0.0f, 0.0f});
    copy->Clear();
    EXPECT_EQ(copy->meshFilter->sharedMesh(), source) << "a sprite copy leaves the mesh alone";
    EXPECT_EQ(copy->primarySprite->sprite(), nullptr);
}

TEST_F(FieldActorCopyTest, SyncWithoutSpritesStillTakesFlipColourAndPlace) {
    eng::SpriteRenderer* first = Sprite("First");
    eng::SpriteRenderer* second = Sprite("Second");
    copy->CopyTwoSprites(first, second, {0.0f, 0.0f, 0.0f});
    eng::SpriteRenderer* body = Sprite("Body");
    // Each value differs from its default, so a field that Sync fails to carry over shows up.
    body->flipX = true;
    body->set_color(eng::Color(1.0f, 0.5f, 0.25f, 1.0f));
    body->transform()->set_localPosition({3.0f, 4.0f, 5.0f});

    // With false, the two sprites chosen by CopyTwoSprites stay, and flip, colour and place still
    // follow the body.
    copy->Sync(false, body);
    EXPECT_EQ(copy->primarySprite->sprite(), first->sprite());
    EXPECT_EQ(copy->secondarySprite->sprite(), second->sprite());
    EXPECT_TRUE(copy->primarySprite->flipX);
    EXPECT_TRUE(copy->secondarySprite->flipX);
    EXPECT_EQ(copy->primarySprite->color(), body->color());
    EXPECT_EQ(copy->secondarySprite->transform()->localPosition(), eng::Vector3(3.0f, 4.0f, 5.0f));

    // With true, both renderers take the body's one sprite, which replaces the separate pair.
    copy->Sync(true, body);
    EXPECT_EQ(copy->primarySprite->sprite(), body->sprite());
    EXPECT_EQ(copy->secondarySprite->sprite(), body->sprite());
}

}  // namespace
