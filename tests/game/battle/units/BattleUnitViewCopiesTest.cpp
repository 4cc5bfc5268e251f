/*
 * Checks that copying a loaded battle prefab gives a view or marker whose parts point at the
 * copy's own objects instead of the prefab's. Recipes registered in PrefabCatalog build the prefab
 * when it is loaded, and BuildView adds to a shared counter on each run, which lets the test tell
 * a copy from a rebuild. The view test then changes the loaded prefab before instantiating it, so
 * those values can reach the copy only by being copied.
 */
#include "game/battle/units/BattleUnitViewCopies.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleMarkerSet.h"
#include "game/battle/core/BattlePrefabCopies.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/StatusMarker.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using testing_support::Within;

// Kept at file scope because BuildView is a free function handed to the catalog and has no fixture
// to count in.
int builds = 0;

class BattleUnitViewCopiesTest : public EngineTest {};

// V can be any component with body, shadow and statusMarker members, so one recipe serves both the
// party and the enemy view.
template <class V>
void BuildView(eng::GameObject* root) {
    ++builds;
    auto* view = root->AddComponent<V>();
    eng::GameObject* body = eng::GameObject::Create("Body");
    body->transform()->SetParent(root->transform(), false);
    view->body = body->AddComponent<game::BattleSpriteRenderer>();
    view->body->overlayTextures[0] = {eng::Ref<eng::Texture2D>(eng::Texture2D::Create(64, 64))};
    eng::GameObject* shadow = eng::GameObject::Create("Shadow");
    shadow->transform()->SetParent(root->transform(), false);
    view->shadow = shadow->AddComponent<game::BattleSpriteRenderer>();
    // A link from one child to another: a plain copy of the pointer would leave the new shadow
    // following the prefab's body.
    view->shadow->companion = view->body;
    eng::GameObject* marker = eng::GameObject::Create("StatusMarker");
    marker->transform()->SetParent(root->transform(), false);
    view->statusMarker = marker->AddComponent<game::StatusMarker>();
    view->statusMarker->renderer = marker->AddComponent<eng::SpriteRenderer>();
    view->statusMarker->defaultSprite = eng::Sprite::Create("marker", eng::Rect(0, 0, 8, 8));
    // Hidden only after its parts are set; the copy must come out hidden as well.
    marker->SetActive(false);
}

// Either unit view is copied from the loaded prefab (its recipe runs once, for the load), with its depth
// settings, its renderers' quad and anchors, and every part pointed at the copy's own (the hidden status
// marker with its default sprite among them).
TEST_F(BattleUnitViewCopiesTest, UnitViewsAreCopiedFromTheLoadedPrefabWithTheirOwnRenderers) {
    builds = 0;
    game::RegisterBattleUnitViewCopiers();
    eng::PrefabCatalog::Register("battle/test/party_view", BuildView<game::PartyUnitView>);
    eng::PrefabCatalog::Register("battle/test/enemy_view", BuildView<game::EnemyUnitView>);
    for (const char* address : {"battle/test/party_view", "battle/test/enemy_view"}) {
        SCOPED_TRACE(address);
        eng::GameObject* prefab = engine().assets().LoadPrefab(address);
        ASSERT_NE(prefab, nullptr);
        auto* original = prefab->GetComponent<game::BattleUnitView>();
        // None of the values set here are in the recipe, so a view built afresh would lack the
        // depth range of 2.5, the 48 by 64 quad and the anchor.
        original->depthRangeY = 2.5f;
        original->body->BuildQuad(48, 64);
        original->body->customAnchorA = {0.5f, 1.0f};
        // Read after the load, so that the recipe's run for the load itself is not held against
        // the copy.
        const int buildsBefore = builds;

        eng::GameObject* copy = eng::Instantiate(prefab, nullptr);
        EXPECT_EQ(builds, buildsBefore) << "not built again from its recipe";
        auto* view = copy->GetComponent<game::BattleUnitView>();
        ASSERT_NE(view, nullptr);
        EXPECT_FLOAT_EQ(view->depthRangeY, 2.5f);
        ASSERT_TRUE(Within(view->body.get(), copy));
        ASSERT_TRUE(Within(view->shadow.get(), copy));
        EXPECT_EQ(view->body->GetQuadWidth(), 48);
        EXPECT_EQ(view->body->GetQuadHeight(), 64);
        ASSERT_NE(view->body->GetQuadMesh(), nullptr);
        EXPECT_NE(view->body->GetQuadMesh(), original->body->GetQuadMesh()) << "a strip of its own";
        EXPECT_EQ(view->body->customAnchorA, (eng::Vector2{0.5f, 1.0f}));
        EXPECT_EQ(view->shadow->companion.get(), view->body.get()) << "the copy's own body";
        ASSERT_TRUE(Within(view->statusMarker.get(), copy));
        EXPECT_EQ(view->statusMarker->renderer.get(),
                  view->statusMarker->gameObject()->GetComponent<eng::SpriteRenderer>());
        // The sprite is the one reference expected to be shared: the copy shows the same sprite
        // object through a renderer of its own.
        EXPECT_EQ(view->statusMarker->defaultSprite.get(), original->statusMarker->defaultSprite.get());
        EXPECT_FALSE(view->statusMarker->gameObject()->activeSelf());
    }
}

TEST_F(BattleUnitViewCopiesTest, AMarkerCopyPointsAtItsOwnRenderer) {
    eng::PrefabCatalog::Register("battle/test/marker", [](eng::GameObject* root) {
        auto* marker = root->AddComponent<game::BattleMarker>();
        marker->spriteRenderer = root->AddComponent<eng::SpriteRenderer>();
    });
    eng::GameObject* prefab = engine().assets().LoadPrefab("battle/test/marker");
    ASSERT_NE(prefab, nullptr);

    // This goes through CopyBattlePrefab directly, where the view test above uses the engine's
    // Instantiate.
    eng::GameObject* copy = game::CopyBattlePrefab(prefab, nullptr);
    auto* marker = copy->GetComponent<game::BattleMarker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->spriteRenderer.get(), copy->GetComponent<eng::SpriteRenderer>());
}

}  // namespace
