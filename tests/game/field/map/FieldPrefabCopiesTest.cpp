/*
 * Checks that a field prefab is duplicated from its loaded instance, with references inside the
 * copy pointing at the copy's own parts. A recipe registered in the catalog builds the prefab once
 * when it is loaded, and the test then alters that instance before copying it. The build counter
 * and the altered collider size tell a true copy from a second run of the recipe.
 */
#include "game/field/map/FieldPrefabCopies.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/sprites/SpriteClip.h"
#include "game/core/sprites/SpriteClipAnimator.h"
#include "game/field/actors/FieldPlayerActor.h"
#include "support/EngineTest.h"

namespace {

// Shared by the recipe and the test, since the recipe is registered as a plain function. The test
// sets it to 0 before loading.
int builds = 0;

// The player as the sample lays it out: a body renderer, a collider and the four facing walks.
void BuildPlayer(eng::GameObject* root) {
    ++builds;
    auto* player = root->AddComponent<game::FieldPlayerActor>();
    // The renderer sits on a child object and the collider on the root, so the copy has to carry
    // over references to both places.
    eng::GameObject* body = eng::GameObject::Create("Body");
    body->transform()->SetParent(root->transform(), false);
    player->renderer = body->AddComponent<eng::SpriteRenderer>();
    auto walks = std::make_shared<game::SpriteClipTable>();
    // The four clips differ only in name, and each has one default frame, enough for a lookup such
    // as "up" to succeed.
    for (const char* name : {"down", "right", "left", "up"}) {
        game::SpriteClip clip;
        clip.name = name;
        clip.duration = 0.48f;
        clip.mode = 1;
        clip.frames.emplace_back();
        walks->clips.push_back(std::move(clip));
    }
    player->LoadMotionSet(std::move(walks), nullptr);
    player->collider = root->AddComponent<eng::BoxCollider2D>();
    player->collider->size = {14.0f, 14.0f};
}

class FieldPrefabCopiesTest : public EngineTest {};

// The player is copied from the loaded prefab, not built again: its renderer and collider are the copy's own,
// and its walks play on the copy's renderer from the prefab's clip table.
TEST_F(FieldPrefabCopiesTest, ThePlayerIsCopiedWithItsOwnRendererColliderAndWalks) {
    builds = 0;
    eng::PrefabCatalog::Register("field/test/cursor_actor", BuildPlayer);
    eng::GameObject* prefab = engine().assets().LoadPrefab("field/test/cursor_actor");
    ASSERT_NE(prefab, nullptr);
    eng::PrefabCatalog::SetPrefabActive(prefab, false);
    // The recipe gives 14 by 14. Changing the loaded prefab to 12 by 10 means that the width of 12
    // read from the copy can only come from this instance.
    prefab->GetComponent<eng::BoxCollider2D>()->size = {12.0f, 10.0f};

    eng::GameObject* copy = game::CopyFieldPrefab(prefab, nullptr);
    EXPECT_EQ(builds, 1) << "not built again from its recipe";
    auto* player = copy->GetComponent<game::FieldPlayerActor>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->renderer.get(), nullptr);
    EXPECT_TRUE(player->renderer->transform()->IsChildOf(copy->transform()));
    EXPECT_EQ(player->collider.get(), copy->GetComponent<eng::BoxCollider2D>());
    EXPECT_EQ(player->collider->size.x, 12.0f);
    ASSERT_TRUE(player->HasMotion());
    EXPECT_TRUE(player->HasMotion("up"));
    // The copied motion must draw on the copy's renderer. If it still pointed at the prefab's,
    // playing a walk would change the prefab.
    EXPECT_EQ(player->GetMotionPlayer()->GetTarget(), player->renderer.get());
    const auto* original = prefab->GetComponent<game::FieldPlayerActor>();
    EXPECT_NE(player->GetMotionPlayer(), original->GetMotionPlayer());
    // Playback is separate for each actor while the clip table is the same object in both, so a
    // change to the table through one would show in the other.
    EXPECT_EQ(player->GetMotionPlayer()->GetClipTable(), original->GetMotionPlayer()->GetClipTable());
}

}  // namespace
