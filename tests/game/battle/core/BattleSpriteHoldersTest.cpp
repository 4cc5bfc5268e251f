// The record sprite holder and the kind marker.

#include "game/battle/core/BattleSpriteHolders.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "support/EngineTest.h"

namespace {

using BattleSpriteHoldersTest = EngineTest;

// The new child sits at position 0 under a root that is also at 0, which the position checks rely
// on.
eng::SpriteRenderer* RendererUnder(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child->AddComponent<eng::SpriteRenderer>();
}

// SetSprite returns the renderer to the rest position only when it has been moved off y 0. The
// first sprite finds it at y 0 and leaves it there; after the move to y 10 the second one sends it
// to kRestPosition.
TEST_F(BattleSpriteHoldersTest, ASecondSpriteAfterAMoveReturnsTheRendererToItsRestPosition) {
    eng::GameObject* root = eng::GameObject::Create("Holder");
    auto* holder = root->AddComponent<game::RecordSpriteHolder>();
    eng::Sprite* first = eng::Sprite::Create("first");
    eng::Sprite* second = eng::Sprite::Create("second");
    // With no target set, both calls have to return without touching a renderer.
    holder->SetSprite(first);
    holder->Move({0.0f, 10.0f, 0.0f});
    EXPECT_EQ(holder->spriteTarget.get(), nullptr) << "nothing without a target";

    holder->spriteTarget = RendererUnder(root, "Target");
    holder->SetSprite(first);
    EXPECT_EQ(holder->spriteTarget->transform()->position(), (eng::Vector3{0.0f, 0.0f, 0.0f}))
        << "at y 0 the renderer stays";
    holder->Move({0.0f, 10.0f, 0.0f});
    EXPECT_EQ(holder->spriteTarget->transform()->position(), (eng::Vector3{0.0f, 10.0f, 0.0f}));
    holder->SetSprite(second);
    EXPECT_EQ(holder->spriteTarget->transform()->position(), game::RecordSpriteHolder::kRestPosition);
    EXPECT_EQ(holder->spriteTarget->sprite(), second);
    holder->Clear();
    EXPECT_EQ(holder->spriteTarget->sprite(), nullptr);
}

TEST_F(BattleSpriteHoldersTest, TheKindPicksItsMarkerSpriteAndAnyOtherKindClearsIt) {
    eng::GameObject* root = eng::GameObject::Create("Marker");
    auto* marker = root->AddComponent<game::KindMarker>();
    // A separate sprite for each slot, so comparing pointers tells which index was picked.
    for (std::size_t i = 0; i < game::KindMarker::kMarkerCount; ++i)
        marker->markerSprites[i] = eng::Sprite::Create("marker " + std::to_string(i));
    marker->markerTarget = RendererUnder(root, "Target");
    struct Case {
        std::int32_t kind;
        std::int32_t index;
    };
    // Kinds 1 and 3 share marker 4. An index of -1 means the kind has no marker, as with 2, 0 and
    // 7.
    for (const Case c : {Case{1, 4}, Case{3, 4}, Case{4, 0}, Case{5, 1}, Case{6, 3}, Case{11, 2}, Case{50, 5},
                         Case{2, -1}, Case{0, -1}, Case{7, -1}}) {
        SCOPED_TRACE(c.kind);
        // Shows marker 0 first, so a kind without a marker has to clear a sprite that is really
        // there.
        marker->SetKind(4);
        marker->SetKind(c.kind);
        EXPECT_EQ(game::KindMarker::MarkerIndex(c.kind), c.index);
        EXPECT_EQ(marker->markerTarget->sprite(),
                  c.index < 0 ? nullptr : marker->markerSprites[static_cast<std::size_t>(c.index)].get());
    }
}

TEST_F(BattleSpriteHoldersTest, ClearAllEmptiesEveryRendererBelowAndTheObjectsShowTogether) {
    eng::GameObject* root = eng::GameObject::Create("Marker");
    auto* marker = root->AddComponent<game::KindMarker>();
    eng::Sprite* sprite = eng::Sprite::Create("s");
    eng::SpriteRenderer* a = RendererUnder(root, "A");
    // B hangs under A and not under the root, so clearing has to go down more than one level to
    // reach it.
    eng::SpriteRenderer* b = RendererUnder(a->gameObject(), "B");
    a->set_sprite(sprite);
    b->set_sprite(sprite);
    EXPECT_EQ(marker->ClearAll(), 2);
    EXPECT_EQ(a->sprite(), nullptr);
    EXPECT_EQ(b->sprite(), nullptr);
    auto* holder = root->AddComponent<game::RecordSpriteHolder>();
    // Still 2 although both sprites are already gone: the answer counts renderers, not sprites
    // removed.
    EXPECT_EQ(holder->ClearAll(), 2);

    // The second reference is empty, and switching the objects has to pass over it.
    marker->markerObjects = {eng::Ref<eng::GameObject>(a->gameObject()), eng::Ref<eng::GameObject>()};
    marker->SetObjectsActive(false);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    marker->SetObjectsActive(true);
    EXPECT_TRUE(a->gameObject()->activeSelf());
}

}  // namespace
