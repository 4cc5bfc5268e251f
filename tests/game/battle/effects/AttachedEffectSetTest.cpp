/*
 * Checks how effects are attached to an owner under numeric keys, how they follow or ignore the
 * owner's facing and movement, and how they leave. The fixture registers two small prefabs and ten
 * cameras; the tests attach the prefabs, look up the resulting group by key or by condition and
 * read its state. Removal takes two steps: a removed group still counts until the next frame has
 * run. Refused attaches and tracks without set-up are looked for in the console's entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/battle/effects/AttachedEffectSet.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/field/actors/CameraManager.h"
#include "game/system/debug/SharedContext.h"
#include "support/EngineTest.h"

namespace {

using game::AttachedEffectSet;

class AttachedEffectSetTest : public EngineTest {
protected:
    AttachedEffectSetTest() {
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 10; ++i) {
            eng::GameObject* camera = eng::GameObject::Create("Camera" + std::to_string(i));
            // Camera i stands at x = 100 * i, so an origin's x tells which camera it came from:
            // 600 is camera 6.
            camera->transform()->set_position({100.0f * static_cast<float>(i), 0.0f, 0.0f});
            cameras->cameras.emplace_back(camera->AddComponent<eng::Camera>());
        }
        // An effect that plays on: one track of a second on its root, a piece on layer 0 and one on layer 4.
        eng::PrefabCatalog::Register("battle/test/aura", [](eng::GameObject* root) {
            // A full second outlasts the few frames these tests run, so a group with this track
            // counts as unfinished throughout.
            root->AddComponent<game::EffectTrack>()->settings.duration = 1.0f;
            // The number at the end of the name gives the layer, and the order here is the child
            // order that the tests index: glow is 0 and halo is 1.
            for (const char* name : {"glow_a_x_0", "halo_a_x_4"})
                eng::GameObject::Create(name)->transform()->SetParent(root->transform(), false);
        });
        // One without tracks of its own.
        eng::PrefabCatalog::Register("battle/test/plain", [](eng::GameObject* root) {
            eng::GameObject::Create("spark_a_x_1")->transform()->SetParent(root->transform(), false);
        });
        aura = engine().assets().LoadPrefab("battle/test/aura");
        plain = engine().assets().LoadPrefab("battle/test/plain");
        eng::GameObject* owner = eng::GameObject::Create("Owner");
        set = owner->AddComponent<AttachedEffectSet>();
        set->ownerSprite = owner->AddComponent<game::BattleSpriteRenderer>();
        facing = owner->AddComponent<game::MirrorGroup>();
        // The owner unit is null and only the facing is given; that is enough for attaching and
        // refreshing, while a null facing makes Refresh throw.
        set->SetOwner(nullptr, facing);
    }

    // Looks for the text anywhere in an entry, so a caller passes just the telling part of a
    // message.
    bool Warned(const std::string& text) {
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    eng::GameObject* aura = nullptr;
    eng::GameObject* plain = nullptr;
    AttachedEffectSet* set = nullptr;
    game::MirrorGroup* facing = nullptr;
};

TEST_F(AttachedEffectSetTest, AKeyIsAttachedOnceAndItsEffectPlaysUntilItsTracksAreDone) {
    set->Attach(*aura, 7, 1);
    set->Attach(*plain, 8, 1);
    EXPECT_TRUE(Warned("an effect with key 1 is attached already"));
    EXPECT_EQ(set->kind, 7) << "the refused attach changes nothing";
    ASSERT_EQ(set->GroupCount(), 1);
    game::AttachedEffectGroup* group = set->FindGroup(1);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->kind, 7);
    EXPECT_EQ(group->transform()->parent(), set->transform());
    // One origin per piece, in child order, not indexed by layer: entry 1 belongs to layer 4.
    EXPECT_EQ(group->layerOrigins.size(), 2u);
    EXPECT_EQ(group->layerOrigins[0].x, 600.0f) << "layer 0 is camera 6";
    EXPECT_EQ(group->layerOrigins[1].x, 400.0f) << "layer 4 is camera 4";
    EXPECT_TRUE(group->GetComponent<game::EffectTrack>()->started) << "its track started at once";
    EXPECT_FALSE(set->IsFinished(1));

    // A prefab without tracks is finished at once, and so is a key nobody holds.
    set->Attach(*plain, 8, 2);
    EXPECT_TRUE(set->IsFinished(2));
    EXPECT_TRUE(set->IsFinished(99));
}

// An effect file puts its tracks on the objects below the effect's root: those are set up and started as the
// effect is attached (a track left without its set-up fails at its first tick), and they keep it unfinished.
TEST_F(AttachedEffectSetTest, TracksOnTheEffectsChildObjectsAreSetUpAndStartedWhenItIsAttached) {
    eng::PrefabCatalog::Register("battle/test/child_tracks", [](eng::GameObject* root) {
        eng::GameObject* glow = eng::GameObject::Create("glow_a_x_0");
        glow->transform()->SetParent(root->transform(), false);
        glow->AddComponent<game::EffectTrack>()->settings.duration = 1.0f;
    });
    eng::GameObject* childTracks = engine().assets().LoadPrefab("battle/test/child_tracks");
    // The key is 3 and the last argument is the condition, read back below through
    // GroupsOfCondition(309).
    set->Attach(*childTracks, 9, 3, 309);
    game::AttachedEffectGroup* group = set->FindGroup(3);
    ASSERT_NE(group, nullptr);
    const auto tracks = group->gameObject()->GetComponentsInChildren<game::EffectTrack>(true);
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_TRUE(tracks[0]->started) << "the child's track started at once";
    EXPECT_FALSE(set->IsFinished(3)) << "its group waits for the child's track";
    // Gives the track some ticks; a missing set-up would only show as a console entry once it
    // ticks.
    Frames(3);
    EXPECT_FALSE(Warned("ticks before its set-up"));
    EXPECT_EQ(set->GroupsOfCondition(309).size(), 1u);
}

TEST_F(AttachedEffectSetTest, AMirroredOwnerMirrorsEveryPieceButThoseOfLayerFour) {
    set->Attach(*aura, 7, 1);
    // Setting the facing alone does not touch the pieces; Refresh carries it over to the attached
    // groups. SetFlipAll below takes effect without another Refresh.
    facing->mirrored = true;
    set->Refresh();
    game::AttachedEffectGroup* group = set->FindGroup(1);
    eng::Transform* glow = group->transform()->GetChild(0);
    eng::Transform* halo = group->transform()->GetChild(1);
    EXPECT_TRUE(group->flipped);
    EXPECT_EQ(glow->localScale().x, -1.0f);
    EXPECT_EQ(halo->localScale().x, 1.0f);
    EXPECT_EQ(halo->localPosition().x, 400.0f) << "on the anchor, moved by its camera only";
    // A toggle turns the facing round again.
    set->SetFlipAll(true);
    EXPECT_FALSE(group->flipped);
    EXPECT_EQ(glow->localScale().x, 1.0f);

    set->SetOwner(nullptr, nullptr);
    EXPECT_THROW(set->Refresh(), eng::NullReferenceException);
}

TEST_F(AttachedEffectSetTest, OnlyAKindWithTheFixedPlaceFlagKeepsItsWorldPlaceAndScale) {
    auto run = std::make_shared<game::RunContext>();
    // An entry for kind 9 with anchor kind 2 and the fixed-place flag. Kind 8 is left without one
    // for comparison.
    run->battle.attachEntries.push_back({9, 2, true});
    game::SharedContext::Instance().SetCurrent(run);
    eng::GameObject* parent = eng::GameObject::Create("Parent");
    // Under a parent, so that moving and scaling the parent would carry the set along unless its
    // world place is kept.
    set->transform()->SetParent(parent->transform(), false);

    set->Attach(*plain, 8, 1);
    parent->transform()->set_localScale({2.0f, 2.0f, 1.0f});
    parent->transform()->set_position({5.0f, 0.0f, 0.0f});
    set->KeepWorldScale();
    EXPECT_EQ(set->transform()->position().x, 5.0f) << "kind 8 has no entry: nothing happens";
    EXPECT_EQ(set->transform()->localScale().x, 1.0f);

    // Attached while the parent stands at x = 5, so 5 is the place to keep when the parent goes to
    // 30. The parent is still scaled by 2, so a world scale of 1 means a local scale of 0.5.
    set->Attach(*plain, 9, 2);
    EXPECT_EQ(set->FindGroup(2)->anchorKind, 2);
    parent->transform()->set_position({30.0f, 0.0f, 0.0f});
    set->KeepWorldScale();
    EXPECT_EQ(set->transform()->position().x, 5.0f) << "back where it was attached";
    EXPECT_EQ(set->transform()->lossyScale().x, 1.0f);
    // The context is shared, so the run is taken out again before other tests use it.
    game::SharedContext::Instance().SetCurrent(nullptr);
}

TEST_F(AttachedEffectSetTest, RemovingAConditionDropsOnlyItsEffectsOnceTheEngineDestroysThem) {
    set->Attach(*aura, 7, 1, 30);
    set->Attach(*plain, 8, 2, 31);
    set->Attach(*plain, 8, 3, 30);
    // Condition 30 holds keys 1 and 3; key 2 belongs to 31 and has to survive.
    set->RemoveByCondition(30);
    EXPECT_EQ(set->GroupCount(), 3) << "a group being removed still counts";
    Frames(1);
    EXPECT_EQ(set->GroupCount(), 1);
    EXPECT_NE(set->FindGroup(2), nullptr);
    // Nobody holds key 5, so this changes nothing.
    set->Remove(5);
    EXPECT_EQ(set->GroupCount(), 1);
}

}  // namespace

namespace {

TEST_F(AttachedEffectSetTest, AConditionsGroupsAreFoundInAttachOrder) {
    set->Attach(*plain, 8, 1, 9);
    set->Attach(*plain, 8, 2, 12);
    set->Attach(*plain, 8, 3, 9);
    // Attached without a condition, so it must not turn up among the groups of condition 9.
    set->Attach(*plain, 8, 4);
    const auto nines = set->GroupsOfCondition(9);
    ASSERT_EQ(nines.size(), 2u);
    EXPECT_EQ(nines[0]->key, 1);
    EXPECT_EQ(nines[1]->key, 3);
    EXPECT_TRUE(set->GroupsOfCondition(630).empty());
    set->RemoveByCondition(9);
    Frames(1);
    EXPECT_TRUE(set->GroupsOfCondition(9).empty()) << "a removed group is no longer the condition's";
}

}  // namespace
