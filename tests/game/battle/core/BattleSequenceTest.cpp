/*
 * Drives a battle controller through its states, from the start routine to the result window, and
 * checks the key, the party's money and the stored characters along the way. The fixture's set-up
 * fills process-wide seams with lambdas, so the controller makes its units, asks whether its
 * script still runs and reports selector steps through the test. A test runs the start routine
 * first, then Begin, then steps the controller frame by frame; party and foes are used only after
 * the set-up steps have called the unit creation. Felling the foes ends the script, which leads to
 * the victory states, while other tests enter a state or set an outcome directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleCounterTable.h"
#include "game/battle/core/BattleDropTable.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleRewardTally.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/BattleRewardResult.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/managers/IResultWindow.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/managers/ResultWindowHost.h"

namespace {

using game::BattleController;

// The battle's result window as the end sequence sees it: opened with the result, closed when the player
// says.
class StandInResultWindow : public eng::MonoBehaviour, public game::IResultWindow {
public:
    // Ends without a yield, so opening the window waits for no frames of loading.
    eng::Routine Initialise() override { co_return; }
    void Open(std::shared_ptr<const game::BattleRewardResult>, bool) override { opened = true; }
    void Tick() override {}
    bool IsClosed() const override { return closed; }
    void Close() override {}
    std::string TypeName() const override { return "StandInResultWindow"; }

    bool opened = false;
    // Set by the test and not by Close(): however many frames pass, the controller finds the
    // window open until a test flips this.
    bool closed = false;
};

// The sample party against formation 1's two Mire Rats, run by a battle controller on the battle scene
// object from its start routine on. The stage's unit creation puts the sample's units in the roster; the
// messages the battle shows are kept.
class BattleSequenceTest : public battle_test::SampleBattleTest {
protected:
    // The base set-up comes first, because the steps below use what it prepares, such as the
    // master data the formation record is read from.
    void SetUp() override {
        SampleBattleTest::SetUp();
        scene = eng::GameObject::Create("battle scene");
        controller = scene->AddComponent<BattleController>();
        resultRoot = eng::GameObject::Create("result root");
        // Starts inactive, so that finding it active later shows that the victory opened the
        // result window.
        resultRoot->SetActive(false);
        resultHost = eng::GameObject::Create("result host")->AddComponent<game::ResultWindowHost>();
        resultHost->windowRoot = eng::Ref<eng::GameObject>(resultRoot);
        // The host makes its window from the asset-name table's prefab: here a stand-in the test closes.
        game::NameMapTable::SetInstance(game::NameMapTable::FromJson(
            master_test::ReadFile(testing_support::SampleDataRoot() / "ui" / "name_map.json")));
        const std::string windowName = game::NameMapTable::Instance().GetName<eng::GameObject>(
            game::ResultWindowHost::kPrefabGroup, game::ResultWindowHost::kPrefabKey);
        eng::PrefabCatalog::Register(
            game::ObjectRegistry::Instance().GetAddress(game::ResultWindowHost::kPrefabGroup, windowName),
            [](eng::GameObject* root) { root->AddComponent<StandInResultWindow>(); });
        eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();

        game::BattleStageSeams& stage = game::BattleStageSeams::Current();
        stage.initSelector = [this](int step) { selectorFrames.push_back({step, eng::Time::frameCount()}); };
        // Runs when the controller calls for its units during the set-up steps, not here. A test
        // that needs party or foes has to step the battle that far first.
        stage.createPartyUnits = [this](BattleController&) { FillRoster(Battle().GetRoster(), 1); };
        // The battle's script ends once every foe has fallen: its main context runs while one stands.
        game::BattleLoopSeams::Current().mainContextRunnable = [this] {
            // With foes at 0 and 12 HP the script goes on; at 0 and 0 it ends. An empty list also
            // answers false, so the script has nothing to run for before the units are made.
            return std::any_of(foes.begin(), foes.end(),
                               [](const auto& foe) { return foe->GetParameters()->GetCurrentHp() > 0; });
        };
        // The battle menu's host (without its menu): the message lines the battle shows on it are logged.
        eng::GameObject::Create("menu host")->AddComponent<game::MenuWindowHost>();
        // Lines are picked by a fixed piece of their text, so other log output does not disturb
        // the message counts. If the battle's log wording changes, this text has to change with
        // it.
        console().set_listener([this](const eng::LogEntry& entry) {
            if (entry.text.find("Battle: the message line shows") != std::string::npos)
                messages.push_back(entry.text);
        });

        spawner.Setup();
        spawner.SetFormationRecord(data->Get<game::FormationRecord>(1));
    }
    void TearDown() override {
        // The time scale is global and outlives the fixture. Setting it back to 1 keeps a scale
        // left by one test from changing the timing of the next.
        eng::Time::set_timeScale(1.0f);
        SampleBattleTest::TearDown();
    }

    game::BattleManager& Battle() { return game::BattleManager::Instance(); }

    // The start routine to its end; answers whether onDone was called.
    bool RunStart() {
        bool done = false;
        controller->StartCoroutine(controller->CreateStartRoutine([&done] { done = true; }));
        // The limit leaves room for the eight selector steps, one a frame. A start routine that
        // never finishes gives a false answer instead of hanging the run.
        host.RunUntil([&done] { return done; }, 30);
        return done;
    }
    // Alternates one controller update with one engine frame: Step(3) is update, frame, update,
    // frame, update, frame. Timed states need both, since the update moves the state and the frame
    // moves the clock.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            controller->UpdateBattle();
            Frames(1);
        }
    }
    // Steps until the controller leaves the state (or the limit); answers the new key.
    int StepWhile(int key, int limit = 600) {
        // The key is tested before each step, so a state that was already left costs no step and
        // the first different key is the one returned. At the limit the old key comes back, which
        // makes the caller's comparison fail rather than loop forever.
        for (int frame = 0; frame < limit && controller->CurrentKey() == key; ++frame)
            Step();
        return controller->CurrentKey();
    }
    // Start routine, Begin and the scene's intro: the battle runs (state 5).
    void StartRunning(bool special = false) {
        // A failed ASSERT returns from this helper only, and needs it to return void; the calling
        // test goes on after it.
        ASSERT_TRUE(RunStart());
        controller->Begin(&spawner, special, 0);
        // The first update takes state 1 to state 2, and the second finds it waiting there. Only
        // MarkSetupDone lets the next step reach kShowBattlefield, so the order of these calls
        // matters.
        Step(2);
        controller->MarkSetupDone();
        Step();
        ASSERT_EQ(controller->CurrentKey(), BattleController::kShowBattlefield);
        // The line is expected in the log right after this call, with no step between. The steps
        // that follow only wait out the time it is held.
        controller->RequestEncounterMessage();
        // The road's formations open as kind 3: its line on the host's message line, held for 2 s.
        EXPECT_EQ(messages.size(), 1u) << "the encounter line";
        EXPECT_EQ(StepWhile(BattleController::kEncounterMessage), BattleController::kRunning);
    }
    void FellTheFoes() {
        // Sets the HP directly, with no attack behind it. The runnable seam then answers false the
        // next time it is asked, and the stepping controller leaves the running state on its own.
        for (auto& foe : foes)
            foe->GetParameters()->SetCurrentHp(0);
    }

    struct SelectorFrame {
        int step;
        int frame;
    };
    eng::GameObject* scene = nullptr;
    eng::GameObject* resultRoot = nullptr;
    BattleController* controller = nullptr;
    game::ResultWindowHost* resultHost = nullptr;
    // Begin takes its address and the battle hands the same pointer back later, so it is a fixture
    // member that lives longer than the battles a test starts.
    game::BattleObjectSpawner spawner;
    std::vector<SelectorFrame> selectorFrames;
    std::vector<std::string> messages;
};

// Each selector step is expected exactly one frame after the one before: if step 0 came on frame
// 12, step 7 comes on frame 19. Begin is not called here, so the controller has to be idle still.
TEST_F(BattleSequenceTest, TheStartRoutineReadiesOneSelectorAFrameThenSetsUpTheBattleWithoutAState) {
    ASSERT_TRUE(RunStart());
    // The exact count is asserted first because the loop reads front() and would check nothing on
    // an empty list.
    ASSERT_EQ(selectorFrames.size(), 8u);
    for (std::size_t i = 0; i < selectorFrames.size(); ++i) {
        EXPECT_EQ(selectorFrames[i].step, static_cast<int>(i));
        EXPECT_EQ(selectorFrames[i].frame, selectorFrames.front().frame + static_cast<int>(i))
            << "one a frame";
    }
    EXPECT_EQ(controller->CurrentKey(), BattleController::kIdle);
    EXPECT_NE(controller->GetCommandFlow(), nullptr);
    EXPECT_EQ(Battle().sceneObject.get(), scene) << "set up on the controller's own object";
}

TEST_F(BattleSequenceTest, BeginSetsTheSpeedFactorAndTheEncounterAndSetUpGivesTheBattleItsItemCopies) {
    struct Case {
        int setting;
        float factor;
    };
    // Setting 9 lies outside 0 to 4 and falls back to factor 1.0, the same as setting 2.
    for (const Case c :
         {Case{0, 0.5f}, Case{1, 0.75f}, Case{2, 1.0f}, Case{3, 1.5f}, Case{4, 2.0f}, Case{9, 1.0f}})
        EXPECT_FLOAT_EQ(BattleController::SpeedFactorOf(c.setting), c.factor) << c.setting;

    // Puts something in the store before the battle starts, so the list of copies checked at the
    // end cannot be empty.
    game::PartyRules::AddItemById(1, 5);
    ASSERT_TRUE(RunStart());
    // The user's option record gives the battle speed and the battle mode (1: active time).
    game::UserSettingsBlock options;
    game::UserDataManager::Instance().TakeSettings(options);
    const auto& settings = game::UserDataManager::Instance().GetSettings();
    ASSERT_NE(settings, nullptr);
    // Option C is the speed setting, and 3 means 1.5. Option A holds 4, which would give 2.0, so
    // reading the wrong option would show in the factor.
    settings->SetOptionC(3);
    settings->SetOptionA(4);  // the battle mode's choice, not the speed
    settings->SetOptionB(1);
    // The controller's own setting would give 0.5, and the time mode starts at 0. The 1.5 and the
    // mode 1 checked after Begin can therefore come only from the option record.
    controller->battleSpeedSetting = 0;
    game::ConfigManager::Instance().SetBattleTimeMode(0);
    controller->Begin(&spawner, false, 7);
    EXPECT_FLOAT_EQ(Battle().GetSpeedFactor(), 1.5f);
    EXPECT_EQ(game::ConfigManager::Instance().GetBattleTimeMode(), 1);

    // A variant whose battle-option rule is not 0 keeps the speed and the time mode the battle has.
    class OwnOptions final : public game::VariantRules {
    public:
        // Answers the id already configured, so replacing the rules does not change the variant id
        // as well.
        std::int32_t VariantId() const override { return game::ConfigManager::GetVariantId(); }
        std::int32_t GetBattleOptionRule() const override { return 1; }
    };
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<OwnOptions>());
    game::ConfigManager::Instance().SetBattleTimeMode(1);
    // These new values must have no effect. Read as before they would give factor 2.0 and time
    // mode 0, so the unchanged 1.5 and 1 show that Begin passed them over.
    settings->SetOptionC(4);
    settings->SetOptionB(0);
    // The items the set-up copies: it copies them before it makes the units, whose members this fixture
    // creates then (the Hunting Knife the sample's Ada starts wearing joins the store only after the copy).
    const auto owned = game::UserDataManager::Instance().GetAllItems();
    controller->Begin(&spawner, false, 7);
    EXPECT_FLOAT_EQ(Battle().GetSpeedFactor(), 1.5f);
    EXPECT_EQ(game::ConfigManager::Instance().GetBattleTimeMode(), 1);
    EXPECT_EQ(Battle().GetSpawner(), &spawner);
    EXPECT_EQ(Battle().GetCostRecordId(), 7);
    EXPECT_EQ(controller->CurrentKey(), 1);
    Step();
    EXPECT_EQ(controller->CurrentKey(), 2);
    Step(3);
    EXPECT_EQ(controller->CurrentKey(), 2) << "waits for the scene's set-up";

    const auto& copies = Battle().GetCounterTable().Items();
    ASSERT_EQ(copies.size(), owned.size());
    ASSERT_FALSE(copies.empty());
    EXPECT_EQ(copies.front()->GetId(), owned.front()->GetId());
    // Emptying the first copy and then finding the store's own first item still counted shows that
    // the battle works on separate objects.
    copies.front()->SetCount(0);
    EXPECT_NE(game::UserDataManager::Instance().GetAllItems().front()->GetCount(), 0)
        << "copies, not the store's";
    EXPECT_EQ(Battle().GetPartyUnits().size(), 4u);
    EXPECT_EQ(Battle().GetEnemyUnits().size(), 2u);
}

TEST_F(BattleSequenceTest, BattleFlag27ForcesFormationKind5) {
    // The battle with the gauge time system.
    game::BattleLoopSeams::Current().createTimeSystem = [] {
        return std::make_shared<game::BattleTimeSystemA>();
    };
    ASSERT_TRUE(RunStart());
    controller->Begin(&spawner, false, 0);
    // Goes in after Begin and before the first step, and still decides the kind, so the kind is
    // settled during the set-up steps. Without the flag this formation opens as kind 3.
    Battle().BattleFlags() = {27};
    Step(2);
    EXPECT_EQ(Battle().GetFormationKind(), 5);
    // The opening kind's starting gauges (the sample's kind 5: 20 to 40 for the party) follow once it is
    // known.
    const auto* system = dynamic_cast<const game::BattleTimeSystem*>(Battle().GetBattleSystem());
    // The cast gives null if the battle runs on another sort of time system, and the assert stops
    // the test before the pointer is used.
    ASSERT_NE(system, nullptr);
    for (const game::BattleUnit* unit : Battle().GetPartyUnits()) {
        EXPECT_GE(system->GetGauge(*unit), 20.0f);
        EXPECT_LE(system->GetGauge(*unit), 40.0f);
    }
}

TEST_F(BattleSequenceTest, AWonBattleWritesThePartyBackGivesItsMoneyAndShowsTheResultWindow) {
    game::UserDataManager& userData = game::UserDataManager::Instance();
    // Both totals are read before the battle, since the checks below compare with them rather than
    // with fixed numbers.
    const std::int32_t money = userData.GetMoney();
    const std::int32_t victories = userData.GetVictoryCount();
    StartRunning();
    game::OwnedCharacter* ada = party[0]->GetCharacter();
    // A value to follow: it is set on the member the battle uses and looked for in the user data's
    // character list once the victory state is reached.
    ada->GetParameters()->SetCurrentHp(5);

    FellTheFoes();
    EXPECT_EQ(StepWhile(BattleController::kRunning), BattleController::kVictoryWait);
    EXPECT_EQ(StepWhile(BattleController::kVictoryWait), BattleController::kVictory) << "after 0.7 s";

    EXPECT_EQ(Battle().GetRewardTally().GetDefeated().size(), 2u) << "both rats fell";
    const std::int32_t ratMoney = foes[0]->GetUnitRecord()->GetInt(game::BattleRewardTally::kMoneyColumn);
    // The money is the sum over the tallied foes: if a rat's money column held 6, two rats would
    // add 12.
    EXPECT_EQ(userData.GetMoney(), money + 2 * ratMoney);
    const auto stored = userData.GetCharacters(true);
    EXPECT_EQ(stored.front()->GetParameters()->GetCurrentHp(), 5) << "the party written back";
    EXPECT_TRUE(resultRoot->activeSelf()) << "the result window shown";
    EXPECT_EQ(userData.GetVictoryCount(), victories + 1);
    Step(10);
    EXPECT_EQ(controller->CurrentKey(), BattleController::kVictory) << "waits for the result window";
    auto* window = resultRoot->GetComponentInChildren<StandInResultWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->opened);
    window->closed = true;
    // Only leaving the victory state is checked here, not which state comes next.
    Step(2);
    EXPECT_NE(controller->CurrentKey(), BattleController::kVictory) << "goes on once the window is closed";
}

TEST_F(BattleSequenceTest, AWonBattleGivesTheStandingMembersItsPointsAndKeepsTheResultForTheWindow) {
    StartRunning();
    std::vector<std::int32_t> bonuses;
    // Bonuses are kept from before the victory, because the gains are checked as differences for
    // each member.
    for (const auto& unit : party)
        bonuses.push_back(unit->GetCharacter()->GetBonus());
    // Member 1 falls before the victory is settled, which is the one case in the loop below where
    // no gain is expected.
    party[1]->GetCharacter()->GetParameters()->SetCurrentHp(0);
    // An item drop the victory will roll on top of, and one whose item has no record.
    Battle().GetDropTable().AddDrop({1, 2});
    Battle().GetDropTable().AddDrop({987654, 1});

    FellTheFoes();
    StepWhile(BattleController::kRunning);
    ASSERT_EQ(StepWhile(BattleController::kVictoryWait), BattleController::kVictory);

    const auto& result = controller->GetVictoryResult();
    ASSERT_NE(result, nullptr);
    const std::int32_t ratPoints = foes[0]->GetUnitRecord()->GetInt(game::BattleRewardTally::kPointsColumn);
    const std::int32_t ratMoney = foes[0]->GetUnitRecord()->GetInt(game::BattleRewardTally::kMoneyColumn);
    // With a record worth 0 points every gain check below would pass without proving anything.
    ASSERT_GT(ratPoints, 0);
    // Slot 0 carries the points and slot 1 the money, both summed over the foes; slot 2 stays 0 in
    // this battle.
    EXPECT_EQ(result->points[0], 2 * ratPoints);
    EXPECT_EQ(result->points[1], 2 * ratMoney);
    EXPECT_EQ(result->points[2], 0);
    // An empty list would let the loop after it pass without looking at a single item.
    ASSERT_FALSE(result->items.empty()) << "the known drop listed";
    for (const game::MasterRecord* item : result->items)
        EXPECT_NE(item, nullptr) << "the unknown drop left out";

    ASSERT_EQ(result->changes.size(), party.size());
    const auto stored = game::UserDataManager::Instance().GetCharacters(true);
    for (std::size_t i = 0; i < party.size(); ++i) {
        SCOPED_TRACE("member " + std::to_string(i));
        const game::MemberChange& member = result->changes[i];
        ASSERT_NE(member.before, nullptr);
        ASSERT_NE(member.after, nullptr);
        // Each standing member gets the whole sum, not a share of it. With 3 points a rat a
        // standing member gains 6, and member 1 gains 0.
        const std::int32_t gain = i == 1 ? 0 : 2 * ratPoints;
        EXPECT_EQ(member.after->GetCappedValue() - member.before->GetCappedValue(), gain)
            << "the gain the window counts; a fallen member gains nothing";
        EXPECT_EQ(party[i]->GetCharacter()->GetBonus(), bonuses[i] + gain);
        // Stored characters are matched by id, so the check does not depend on the store keeping
        // the party's order.
        const auto kept = std::find_if(stored.begin(), stored.end(), [&](const auto& character) {
            return character->GetId() == party[i]->GetCharacter()->GetId();
        });
        ASSERT_NE(kept, stored.end());
        EXPECT_EQ((*kept)->GetBonus(), bonuses[i] + gain) << "the gain is stored";
    }
}

TEST_F(BattleSequenceTest, ABattleThatKeepsTheFieldMusicGivesNoPointsButItsMoney) {
    struct FieldMusicRules : game::VariantRules {
        std::int32_t VariantId() const override { return 0; }
        bool BattleKeepsFieldMusic() const override { return true; }
    };
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<FieldMusicRules>());
    game::UserDataManager& userData = game::UserDataManager::Instance();
    const std::int32_t money = userData.GetMoney();
    StartRunning();
    const std::int32_t bonus = party[0]->GetCharacter()->GetBonus();

    FellTheFoes();
    StepWhile(BattleController::kRunning);
    const int reached = StepWhile(BattleController::kVictoryWait);
    // The rules go back before the ASSERT, since a failed ASSERT leaves the test at once and would
    // skip the reset. That is also why the state reached is held in a variable.
    game::ServiceHub::Instance().SetVariantRules(nullptr);
    ASSERT_EQ(reached, BattleController::kVictory);

    const auto& result = controller->GetVictoryResult();
    ASSERT_NE(result, nullptr);
    const std::int32_t ratMoney = foes[0]->GetUnitRecord()->GetInt(game::BattleRewardTally::kMoneyColumn);
    EXPECT_EQ(result->points[0], 0);
    EXPECT_EQ(party[0]->GetCharacter()->GetBonus(), bonus);
    EXPECT_EQ(userData.GetMoney(), money + 2 * ratMoney);
    EXPECT_TRUE(resultRoot->activeSelf()) << "the result window still shows";
}

// Maps each outcome code to the state it leads to. Code 2 is listed twice because flag 24 sends a
// defeat straight to the fade, state 13, instead of state 9, and leaves out its message.
TEST_F(BattleSequenceTest, EachOutcomeTakesItsRoute) {
    struct Case {
        std::int32_t code;
        std::vector<std::int32_t> flags;
        int firstState;
    };
    // 12 settles and goes on to the fade, 13; without a fader the fade's callback finishes at once (20).
    const std::vector<Case> cases{
        {1, {}, 7}, {2, {}, 9}, {2, {24}, 13}, {3, {}, 11}, {4, {}, 13}, {5, {}, 21}, {6, {}, 13},
    };
    // The fade state blocks the menu's pause toggle: that tells when it was entered.
    controller->SetNoPauseStates({BattleController::kFadeOut});
    bool fadeEntered = false;
    // Latches: once the block has been seen it stays true, so an unblocking call on the way to
    // kFinished cannot wipe it out.
    game::BattleLoopSeams::Current().menuSetPauseBlocked = [&fadeEntered](bool blocked) {
        fadeEntered = fadeEntered || blocked;
    };
    ASSERT_TRUE(RunStart());
    for (const Case& c : cases) {
        SCOPED_TRACE("outcome " + std::to_string(c.code));
        controller->Begin(&spawner, false, 0);
        Battle().BattleFlags() = c.flags;
        // The outcome is put into the judge by hand and acted on by OnOutcome, so no case has to
        // play a battle or take a step.
        Battle().GetOutcomeJudge().SetOutcome(c.code);
        messages.clear();
        fadeEntered = false;
        controller->OnOutcome();
        // The fade state cannot be read from the key here, as it has already passed to kFinished
        // when OnOutcome returns. The latch proves that it was entered.
        if (c.firstState == BattleController::kFadeOut) {
            EXPECT_TRUE(fadeEntered);
            EXPECT_EQ(controller->CurrentKey(), BattleController::kFinished);
        } else {
            EXPECT_EQ(controller->CurrentKey(), c.firstState);
        }
        if (c.code == 2) {
            EXPECT_EQ(messages.size(), c.flags.empty() ? 1u : 0u)
                << "the defeat message only without flag 24";
        }
        // Brings the controller back to idle, as the single start routine above serves all the
        // cases.
        controller->ChangeState(BattleController::kIdle);
    }
}

TEST_F(BattleSequenceTest, VictoryFlagsHoldBackTheResults) {
    struct Case {
        const char* name;
        std::int32_t flag;
        bool money;
        bool shown;
    };
    for (const Case c :
         {Case{"flag 3: no fixes, no money, no result", 3, false, false},
          Case{"flag 11: money but no rewards", 11, true, false}, Case{"no flag", 0, true, true}}) {
        SCOPED_TRACE(c.name);
        // An earlier case may have shown the window, and a root left active would make the shown
        // check meaningless.
        resultRoot->SetActive(false);
        game::UserDataManager& userData = game::UserDataManager::Instance();
        const std::int32_t money = userData.GetMoney();
        ASSERT_TRUE(RunStart());
        controller->Begin(&spawner, false, 0);
        // These steps make the units, so foes has entries to tally below.
        Step(2);
        // Replaces the whole set of flags. The last case puts in 0 and does not leave the set
        // empty.
        Battle().BattleFlags() = {c.flag};
        for (auto& foe : foes)
            Battle().GetRewardTally().AddDefeated(foe->GetUnitRecord(), 0, 0);
        // Entering the state settles the money and opens the window within this call: both are
        // checked without a step.
        controller->ChangeState(BattleController::kVictory);
        EXPECT_EQ(userData.GetMoney() != money, c.money);
        EXPECT_EQ(resultRoot->activeSelf(), c.shown);
        controller->ChangeState(BattleController::kIdle);
        // The next case's set-up calls FillRoster again, so the units of this one are removed from
        // the roster and from the fixture's own lists.
        Battle().GetRoster().Clear();
        party.clear();
        foes.clear();
    }
}

TEST_F(BattleSequenceTest, TheFadeOutsCallbackFinishesTheBattleEvenWithoutAFader) {
    // A fader that is not there never calls back: the battle finishes at once (with a log line).
    ASSERT_TRUE(RunStart());
    controller->Begin(&spawner, false, 0);
    // The key is already kFinished when this call returns, since the state changes again while the
    // fade is being entered.
    controller->ChangeState(BattleController::kFadeOut);
    EXPECT_EQ(controller->CurrentKey(), BattleController::kFinished);
}

TEST_F(BattleSequenceTest, LosingMoneyInABattleLowersThePartysMoney) {
    ASSERT_TRUE(RunStart());
    controller->Begin(&spawner, false, 0);
    game::UserDataManager& userData = game::UserDataManager::Instance();
    userData.SetMoney(100);
    Battle().GetRewardTally().AddLostMoney(30);
    // No foe has been tallied, so only the loss counts: 100 - 30 = 70.
    controller->SettleMoney(false);
    EXPECT_EQ(userData.GetMoney(), 70);
}

}  // namespace
