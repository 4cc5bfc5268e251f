/*
 * Runs a ScriptBattleStarter against a provider that records what reaches it, on top of the sample
 * party. A provider is installed in the service hub's holder, Prepare hands it the starter's
 * argument and runs its routine over frames, and only once it is ready does a start pass on the
 * lists of members and foes. The facade reaches the same starter without being handed it, so
 * starts and queries go through either one. Both ways of failing, no provider and one not yet
 * ready, must end in a warning and no battle.
 */
#include "game/battle/script/ScriptBattleStarter.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/script/ScriptBattleStarterFacade.h"
#include "game/data/hooks/ScriptBattleHolder.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/FormationEntry.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::ScriptBattleStarter;

// A battle provider that becomes ready when its preparation has run a frame, and records what it is given.
class RecordingBattle final : public game::ScriptBattleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // The argument is stored before the first yield, so a test can compare it straight after the
    // starter's Prepare. The ready flag changes only when the routine is resumed; with
    // readyAfterPreparing false the routine still ends, but the provider stays unready.
    eng::Routine Prepare(eng::Object* argument) override {
        given = argument;
        co_yield nullptr;
        ready = readyAfterPreparing;
    }
    void Update() override { ++updates; }
    void Begin(const Members& members, const Foes& foes) override {
        ++begins;
        party = members;
        enemies = foes;
    }
    std::int32_t Query() const override { return 42; }
    bool IsReady() const override { return ready; }

    bool readyAfterPreparing = true;
    bool ready = false;
    eng::Object* given = nullptr;
    int updates = 0;
    int begins = 0;
    Members party;
    Foes enemies;
};

class ScriptBattleStarterTest : public party_test::SamplePartyTest {
protected:
    void SetUp() override {
        SamplePartyTest::SetUp();
        CreateSampleParty();
        starter = eng::GameObject::Create("Starter")->AddComponent<ScriptBattleStarter>();
        starter->ProviderArgument = eng::GameObject::Create("Argument");
        battle = std::make_shared<RecordingBattle>();
    }
    // Kept out of SetUp so that a test can first run the starter with the holder empty.
    void Install() {
        game::ServiceHub::Instance().GetSideHook<game::ScriptBattleHolder>().SetProvider(battle);
    }
    static std::int32_t IdAt(std::size_t index) {
        return game::UserDataManager::Instance().Characters()[index]->GetId();
    }

    ScriptBattleStarter* starter = nullptr;
    std::shared_ptr<RecordingBattle> battle;
};

TEST_F(ScriptBattleStarterTest, WithoutAProviderOrBeforeItIsReadyNothingStartsAndAWarningSaysSo) {
    // Nothing is installed yet: Prepare and Start each log one warning, and Query answers 0
    // without adding a third.
    starter->Prepare();
    EXPECT_FALSE(starter->IsReady());
    EXPECT_EQ(game::ScriptBattleStarterFacade::Query(), 0);
    game::ScriptBattleStarterFacade::Start();
    EXPECT_EQ(console().Count(eng::LogType::Warning, "ScriptBattleStarter"), 2u) << "prepare and start";

    battle->readyAfterPreparing = false;
    Install();
    starter->Prepare();
    Frames(3);
    // Drops the two earlier warnings, so the next count covers StartBattle alone.
    console().Clear();
    starter->StartBattle();
    EXPECT_EQ(console().Count(eng::LogType::Warning, "not ready"), 1u);
    EXPECT_EQ(battle->begins, 0) << "no lists built, no battle";
}

TEST_F(ScriptBattleStarterTest, AReadyProviderGetsThePartyUpToTheFirstEmptyPlaceAndTheSparringFoe) {
    game::PartyFacade& party = game::PartyFacade::Instance();
    // Places 0, 2 and 3 are filled and place 1 is left empty, so a list that merely skipped gaps
    // would hold three members instead of one.
    party.SetActiveEntry(0, IdAt(2), 1);
    party.ClearActiveEntry(1);
    party.SetActiveEntry(2, IdAt(0), 1);
    party.SetActiveEntry(3, IdAt(1), 1);
    Install();
    starter->Prepare();
    EXPECT_EQ(battle->given, starter->ProviderArgument.get());
    EXPECT_FALSE(starter->IsReady()) << "the preparation runs over frames on the starter";
    Frames(2);
    ASSERT_TRUE(starter->IsReady());
    EXPECT_GE(battle->updates, 1) << "stepped every frame";

    game::ScriptBattleStarterFacade::Start();
    ASSERT_EQ(battle->begins, 1);
    ASSERT_EQ(battle->party.size(), 1u) << "the second place is empty: the later ones are not reached";
    EXPECT_EQ(battle->party[0].character->GetId(), IdAt(2));
    EXPECT_EQ(battle->party[0].position, 0);
    EXPECT_EQ(battle->party[0].entry->GetCharacterId(), IdAt(2));
    ASSERT_EQ(battle->enemies.size(), 1u);
    const game::BattleUnit& foe = *battle->enemies[0];
    ASSERT_NE(foe.GetUnitRecord(), nullptr);
    // The foe is built by the starter itself, from its own record constant and on slot 1; the test
    // supplies no enemy.
    EXPECT_EQ(foe.GetUnitRecord()->GetId(), ScriptBattleStarter::kEnemyRecordId);
    EXPECT_EQ(foe.GetSlotIndex(), 1);
    EXPECT_EQ(game::ScriptBattleStarterFacade::Query(), 42);
}

}  // namespace
