/*
 * Builds a whole sample battle's units through the assembly and checks what the roster, the views
 * and the damage tracker then hold. The set-up loads the sample, creates the party and equips the
 * sword before any unit is made, since a unit's view shows its weapon from creation on. The
 * manager and the roster are shared by all steps: the assembly makes units through the manager,
 * and they turn up in the roster. The test then changes HP and ticks the manager to see the loss
 * reach the tracker.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/ai/PartyInputBehaviour.h"
#include "game/battle/core/BattleDamageTracker.h"
#include "game/battle/core/BattleUnitManager.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/effects/BattleUnitAssembly.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"

namespace {

using game::BattleUnitAssembly;

// The sample party and formation 1's two Mire Rats made by the unit manager's view side, each on a view of
// its kind; Ada holds the Bronze Sword (item 11) in her first hand.
class SampleUnitAssemblyTest : public battle_test::SampleBattleTest {
protected:
    void SetUp() override {
        SampleBattleTest::SetUp();
        game::PartyInputBehaviour::Register();
        BattleUnitAssembly::Register();
        game::VariantSelectorD::InitD();
        // The tracker is a single shared instance, so losses left by an earlier test would add to
        // the sums checked here.
        game::BattleDamageTracker::Instance().Reset();
        // The party has to exist before its entries and characters are read from the user data
        // below.
        CreateSampleParty();
        manager = std::make_unique<game::BattleUnitManager>(1, roster);
        const auto entries = game::UserDataManager::Instance().GetPartyEntries();
        const auto characters = game::UserDataManager::Instance().Characters();
        // A failed ASSERT leaves SetUp at once, so the indexes up to 3 below are not reached with
        // a shorter party.
        ASSERT_EQ(characters.size(), 4u);
        characters[0]->SetEquipment(game::OwnedCharacter::kFirstHandSlot,
                                    game::OwnedItem::FromStored({11, 1}));
        // Made in reverse, so that the roster's order is its own.
        for (int slot = 3; slot >= 0; --slot)
            BattleUnitAssembly::CreatePartyUnit(*manager, *PartyView(), *characters[slot], *entries[slot],
                                                slot);
        const game::FormationRecord* formation = data->Get<game::FormationRecord>(1);
        ASSERT_NE(formation, nullptr);
        // The formation has nine places. A place whose enemy id has no record gives null and is
        // skipped, so only the two rats are made.
        for (int place = 1; place <= 9; ++place)
            if (const auto* record = data->Get<game::EnemyRecord>(formation->GetSlotEnemy(place))) {
                eng::GameObject* object = eng::GameObject::Create("foe");
                auto* view = object->AddComponent<game::EnemyUnitView>();
                BattleUnitAssembly::CreateEnemyUnit(*manager, *view, {place, record, 1.0f * place, 0.0f, 0});
            }
    }
    void TearDown() override {
        // The manager goes first, while the roster and what the base class set up are still there.
        manager.reset();
        SampleBattleTest::TearDown();
    }
    // Each call makes a new view with both hands filled in, so no two party units share a weapon
    // sprite.
    game::PartyUnitView* PartyView() {
        auto* view = eng::GameObject::Create("member")->AddComponent<game::PartyUnitView>();
        view->firstHand = eng::GameObject::Create("first")->AddComponent<game::BattleWeaponSprite>();
        view->secondHand = eng::GameObject::Create("second")->AddComponent<game::BattleWeaponSprite>();
        return view;
    }
    static game::PartyUnitView* ViewOf(game::BattleUnit& unit) {
        // The cast is unchecked: it holds only for a unit whose view is a game object, and the
        // component lookup then finds the party view on it.
        return static_cast<eng::GameObject*>(unit.GetView().get())->GetComponent<game::PartyUnitView>();
    }

    // Declared before the manager, which works on it, so that it is destroyed after the manager.
    game::BattleUnitRoster roster;
    std::unique_ptr<game::BattleUnitManager> manager;
};

TEST_F(SampleUnitAssemblyTest, ThePartyStandsInSlotOrderBesideTheTwoRatsAndAdasSwordAndHpFollowHer) {
    std::vector<std::string> names;
    for (game::BattleUnit* unit : roster.PartyUnits()) {
        names.push_back(unit->GetCharacter()->GetName());
        EXPECT_NE(unit->GetController(), nullptr) << names.back();
    }
    ASSERT_EQ(names.size(), 4u);
    // The units were made from slot 3 down to 0, so slot 0 in front shows that the roster sorts by
    // slot and not by creation.
    EXPECT_EQ(roster.PartyUnits()[0]->GetSlotIndex(), 0);
    EXPECT_EQ(roster.PartyUnits()[3]->GetSlotIndex(), 3);
    ASSERT_EQ(roster.EnemyUnits().size(), 2u);
    for (game::BattleUnit* rat : roster.EnemyUnits()) {
        ASSERT_NE(rat->GetParameters(), nullptr);
        EXPECT_GT(rat->GetParameters()->GetMaxHp(), 0) << "the status comes from the monster record";
        EXPECT_NE(rat->GetController(), nullptr);
    }

    game::BattleUnit& ada = *roster.PartyUnits()[0];
    // The hand shows the sword's equipment record (1), not its content id (11), and so the sword's look.
    EXPECT_EQ(ViewOf(ada)->firstHand->GetWeaponId(), 1) << "the Bronze Sword, shown at creation";
    EXPECT_EQ(ViewOf(ada)->firstHand->GetLookKind(), 3);
    // A tick with unchanged equipment must leave the hands as they were: the sword in the first,
    // and 0 for the empty second.
    manager->TickParty();
    EXPECT_EQ(ViewOf(ada)->firstHand->GetWeaponId(), 1);
    EXPECT_EQ(ViewOf(ada)->secondHand->GetWeaponId(), 0);

    const std::int32_t hp = ada.GetParameters()->GetCurrentHp();
    ada.GetParameters()->SetCurrentHp(hp - 7);
    manager->TickParty();
    // The tracker learns of the loss from the tick: HP went from hp to hp - 7, which makes 7 for
    // Ada's character id.
    EXPECT_EQ(game::BattleDamageTracker::Instance().GetHpLost(ada.GetCharacter()->GetId()), 7);

    manager->enabled = false;
    // Three more HP are gone, so a tick that still counted would raise the sum from 7 to 10.
    ada.GetParameters()->SetCurrentHp(hp - 10);
    manager->TickParty();
    EXPECT_EQ(game::BattleDamageTracker::Instance().GetHpLost(ada.GetCharacter()->GetId()), 7)
        << "a disabled tick leaves the trackers alone";
}

}  // namespace
