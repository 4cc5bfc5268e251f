/*
 * Checks that the roster and the battle manager work on the same unit lists, that party members
 * are kept by slot, and that action requests go to one installed handler. The roster takes plain
 * pointers, so the units have to be owned by the test or its fixture.
 */
#include "game/battle/core/BattleUnitRoster.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "support/EngineTest.h"

namespace {

using RosterUnits = game::BattleUnitRoster::UnitList;

class BattleUnitRosterTest : public EngineTest {
protected:
    // Makes a foe with 10 of 10 HP. The fixture owns it through a unique_ptr, so the returned
    // reference stays good when the vector grows with further foes.
    game::EnemyBattleUnit& Foe(int slot) {
        auto status = std::make_unique<game::BattleUnitStatus>();
        status->SetBaseValue(game::ParameterKind::MaxHp, 10);
        status->SetCurrentHp(10);
        units.push_back(std::make_unique<game::EnemyBattleUnit>(nullptr, std::move(status)));
        units.back()->SetSlotIndex(slot);
        return static_cast<game::EnemyBattleUnit&>(*units.back());
    }
    std::vector<std::unique_ptr<game::BattleUnit>> units;
};

TEST_F(BattleUnitRosterTest, TheRostersListsAreTheBattlesAndPartyMembersStandInSlotOrder) {
    game::BattleUnitRoster& roster = game::BattleManager::Instance().GetRoster();
    game::PartyBattleUnit second(nullptr);
    second.SetSlotIndex(2);
    game::PartyBattleUnit first(nullptr);
    first.SetSlotIndex(1);
    // Slot 2 is added before slot 1 on purpose: an order of {first, second} can then come only
    // from the slot index, not from the order of adding.
    roster.AddPartyUnit(&second);
    roster.AddPartyUnit(&first);
    game::EnemyBattleUnit& foe = Foe(1);
    roster.AddEnemyUnit(&foe);
    EXPECT_EQ(roster.GetPartyList(), (RosterUnits{&first, &second}));
    EXPECT_EQ(game::BattleManager::Instance().GetEnemyUnits(), RosterUnits{&foe})
        << "one list, seen from both";
    EXPECT_EQ(roster.BuildAllUnits(), (RosterUnits{&first, &second, &foe}));
    EXPECT_TRUE(roster.GetActivePartyUnits().empty()) << "members without parameters cannot act";
    // The two party units are locals of this test, so the shared roster has to drop its pointers
    // before they go out of scope.
    roster.Clear();
    EXPECT_TRUE(game::BattleManager::Instance().GetPartyUnits().empty());
}

TEST_F(BattleUnitRosterTest, AnActionIsHandedToTheInstalledHandlerAndWithoutOneItIsAnError) {
    game::BattleUnitRoster& roster = game::BattleManager::Instance().GetRoster();
    // This has to run before a handler is set, since it relies on the roster having none.
    EXPECT_THROW(roster.RequestAction(std::make_shared<game::BattleAction>()), eng::NullReferenceException);
    std::vector<std::shared_ptr<game::BattleAction>> heard;
    roster.SetActionHandler(
        [&heard](std::shared_ptr<game::BattleAction> action) { heard.push_back(action); });
    const auto action = std::make_shared<game::BattleAction>();
    roster.RequestAction(action);
    EXPECT_EQ(heard, (std::vector<std::shared_ptr<game::BattleAction>>{action}));
}

}  // namespace
