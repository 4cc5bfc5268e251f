/*
 * Takes battles on the sample data through BattleController: the set-up and its opening
 * placements, victory, escape, the choice panel, the re-fight and the clean-up. The fixture
 * supplies the scene roots and anchors and replaces the createPartyUnits seam, which fills the
 * roster, gives the units their views and then calls a test's beforeArrange hook, the last chance
 * to change state before the units are placed. SetUpBattle brings the machine to state 2; from
 * there a test steps on or jumps with ChangeState. The battle manager, the seams and the user data
 * are shared, so the tests read results from them as well as from the units.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleDataHolder.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleRecordStore.h"
#include "game/battle/core/BattleResultDisplay.h"
#include "game/battle/core/BattleRewardTally.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/BattleVariantRegistries.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/ProgressListProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/rules/ShakeController.h"
#include "game/field/actors/CameraManager.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/platform/AchievementTracker.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace {

using game::BattleController;
using game::BattleUnit;

// A unit's motion controller as the battle's end sees it: an actor state the test sets, and the stance.
class OpeningRecordingMotion : public BattleUnit::MotionControl {
public:
    // Reports success, so a caller takes the motion as set; the calls the tests do not look at do
    // nothing.
    bool SetMotion(std::int32_t) override { return true; }
    void PlayActionMotion(std::int32_t) override {}
    void SetMode(std::int32_t) override {}
    void TrySetMotionValue(std::int32_t, bool) override {}
    void SetKindForCommand(std::int32_t, const game::BattleAction*) override {}
    void SetKind(std::int32_t) override {}
    void SetUnitType(std::int32_t) override {}
    void SetTypeMotion(bool) override {}
    std::int32_t GetActorStateKey() const override { return actorState; }
    std::int32_t GetPendingMotion() const override { return 0; }
    void SetVictoryStance(bool value) override { victoryStance = value; }

    // The waiting test sets 22 to hold the battle's wait states and 0 to let them go on.
    std::int32_t actorState = 0;
    bool victoryStance = false;
};

// What the set-up's own variant selector was asked, and when.
std::vector<std::string>* g_setupCalls = nullptr;

// It is registered by type, so no test can hand an instance its list; it writes through the file's
// pointer instead.
class RecordingSetupStart : public game::SetupStartProvider {
public:
    std::int32_t GetVariantId() const override { return game::ConfigManager::GetVariantId(); }
    void Start() override {
        // The pointer is set only between a fixture's SetUp and TearDown.
        if (g_setupCalls == nullptr)
            return;
        // The battle's event has started by now: the script bridge holds the controller and its roots.
        const game::BattleScriptBridge& bridge = game::BattleManager::Instance().GetScriptBridge();
        // The first line is added only when the bridge already holds the controller and both
        // roots. Had the battle's event not started, the list would contain the selector's line
        // alone.
        if (bridge.GetController() && bridge.GetPartyParent() && bridge.GetEnemyParent())
            g_setupCalls->push_back("battle event with " +
                                    std::to_string(game::BattleManager::Instance().GetPartyUnits().size()) +
                                    " members");
        g_setupCalls->push_back("setup selector");
    }
};

// The sample party against formation 1's two Mire Rats (slots 1 and 2), each unit with a view object under
// the controller's party or enemy root, and three side anchors with the named child the openings use.
class BattleOpeningAndEndTest : public battle_test::SampleBattleTest {
protected:
    void SetUp() override {
        SampleBattleTest::SetUp();
        g_setupCalls = &calls;
        scene = eng::GameObject::Create("battle scene");
        controller = scene->AddComponent<BattleController>();
        stage = eng::GameObject::Create("stage");
        controller->stageRoot = eng::Ref<eng::Object>(stage);
        partyRoot = eng::GameObject::Create("party root");
        enemyRoot = eng::GameObject::Create("enemy root");
        controller->partyRoot = eng::Ref<eng::Object>(partyRoot);
        controller->enemyRoot = eng::Ref<eng::Object>(enemyRoot);
        // Units are hung under the named child, not under the anchor, so the tests compare parents
        // with anchorChildren. Index 0 is anchorA, 1 is anchorB and 2 is anchorC.
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* anchor = eng::GameObject::Create("anchor " + std::to_string(i));
            eng::GameObject* child = eng::GameObject::Create(BattleController::kAnchorChildName);
            child->transform()->SetParent(anchor->transform(), false);
            anchors.push_back(anchor);
            anchorChildren.push_back(child->transform());
        }
        controller->anchorA = eng::Ref<eng::Object>(anchors[0]);
        controller->anchorB = eng::Ref<eng::Object>(anchors[1]);
        controller->anchorC = eng::Ref<eng::Object>(anchors[2]);

        game::BattleStageSeams& stageSeams = game::BattleStageSeams::Current();
        stageSeams.createPartyUnits = [this](BattleController&) {
            // Fills party and foes, which the rest of this function goes through, so it comes
            // first.
            FillRoster(Battle().GetRoster(), 0);
            // The members stand in the saved formation, the odd ones in row 2.
            for (std::size_t i = 0; i < party.size(); ++i)
                game::PartyFacade::Instance().SetActiveEntry(
                    static_cast<std::int32_t>(i), party[i]->GetCharacter()->GetId(), i % 2 == 0 ? 1 : 2);
            // The views must exist before the opening places the units, since placing moves a view
            // to another parent.
            for (auto& unit : party)
                GiveView(*unit, partyRoot);
            for (auto& unit : foes)
                GiveView(*unit, enemyRoot);
            // Runs last, so what a test changes here is not overwritten by the steps above.
            if (beforeArrange)
                beforeArrange();
        };
        spawner.Setup();
        // The formation record is handed over directly, so the battle does not depend on loading
        // it.
        spawner.SetFormationRecord(data->Get<game::FormationRecord>(1));
    }
    void TearDown() override {
        // Registrations are kept per type, not per fixture, and would otherwise carry over into
        // the next test.
        game::VariantTypes<game::SetupStartProvider>::Clear();
        // The list it points to is a member of this fixture and goes with it.
        g_setupCalls = nullptr;
        // The time scale is global, so a value left by a battle would change the frames of later
        // tests.
        eng::Time::set_timeScale(1.0f);
        SampleBattleTest::TearDown();
    }

    static void GiveView(BattleUnit& unit, eng::GameObject* root) {
        eng::GameObject* view = eng::GameObject::Create("view");
        view->transform()->SetParent(root->transform(), false);
        unit.SetView(eng::Ref<eng::Object>(view));
    }
    // Works only for a unit that has been through GiveView; there is no check for a missing view.
    static eng::Transform* ViewOf(const BattleUnit& unit) {
        return dynamic_cast<eng::GameObject*>(unit.GetView().get())->transform();
    }

    game::BattleManager& Battle() { return game::BattleManager::Instance(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The machine is updated before the engine frame, so routines see the state this
            // update left. Calling Frames alone runs the routines while the machine stands still,
            // which the retry test makes use of.
            controller->UpdateBattle();
            Frames(1);
        }
    }
    // The start routine, Begin and the set-up (state 2 entered).
    void SetUpBattle(bool special = false) {
        bool done = false;
        // The start routine runs as a coroutine and needs engine frames, up to 30 here. Begin
        // follows only when it has reported its end.
        controller->StartCoroutine(controller->CreateStartRoutine([&done] { done = true; }));
        host.RunUntil([&done] { return done; }, 30);
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(done);
        controller->Begin(&spawner, special, 0);
        Step(2);
        ASSERT_EQ(controller->CurrentKey(), 2);
    }
    // Needs the units, so it comes after SetUpBattle. The units own the motions and the vectors
    // borrow them, in the same order as party and foes. A second call appends, so the vectors have
    // to be emptied first when the units are replaced.
    void GiveMotions() {
        for (auto& unit : party) {
            auto motion = std::make_unique<OpeningRecordingMotion>();
            partyMotions.push_back(motion.get());
            unit->SetMotionControl(std::move(motion));
        }
        for (auto& unit : foes) {
            auto motion = std::make_unique<OpeningRecordingMotion>();
            foeMotions.push_back(motion.get());
            unit->SetMotionControl(std::move(motion));
        }
    }

    eng::GameObject* scene = nullptr;
    eng::GameObject* stage = nullptr;
    eng::GameObject* partyRoot = nullptr;
    eng::GameObject* enemyRoot = nullptr;
    std::vector<eng::GameObject*> anchors;
    std::vector<eng::Transform*> anchorChildren;
    BattleController* controller = nullptr;
    game::BattleObjectSpawner spawner;
    std::vector<std::string> calls;
    // Empty unless a test sets it, and it must be set before SetUpBattle to have an effect.
    std::function<void()> beforeArrange;
    std::vector<OpeningRecordingMotion*> partyMotions;
    std::vector<OpeningRecordingMotion*> foeMotions;
};

TEST_F(BattleOpeningAndEndTest, TheSetUpStartsTheBattleEventOnceTheUnitsStandThenStartsItsOwnSelector) {
    game::VariantTypes<game::SetupStartProvider>::Register<RecordingSetupStart>();
    // The set-up is repeated with arguments here, which gives the spawner the background read at
    // the end of the test.
    spawner.Setup(1, 1);
    SetUpBattle();
    // Comparing the whole list checks the order too: the event with its four members comes before
    // the selector.
    EXPECT_EQ(calls, (std::vector<std::string>{"battle event with 4 members", "setup selector"}));
    EXPECT_EQ(Battle().GetStageInfo().backgroundId, 1) << "the spawner's background is the battle's";
}

TEST_F(BattleOpeningAndEndTest, TheScreenShakerMovesTheBattleCameraUntilTheBattleIsCleanedUp) {
    auto* cameras = eng::GameObject::Create("cameras")->AddComponent<game::CameraManager>();
    // Five cameras are made because the battle's is the one at index 4.
    for (int i = 0; i < 5; ++i)
        cameras->cameras.push_back(
            eng::Ref<eng::Camera>(eng::GameObject::Create("camera")->AddComponent<eng::Camera>()));
    eng::Transform* battleCamera = cameras->cameras[4]->transform();
    battleCamera->set_localPosition(eng::Vector3{0.0f, 0.0f, -10.0f});
    auto* shaker = eng::GameObject::Create("shaker")->AddComponent<game::ShakeController>();
    shaker->Initialize();

    // The cameras and the shaker exist by now; the receiver is connected during the set-up.
    SetUpBattle();
    ASSERT_TRUE(shaker->receiver) << "the shaker drives the battle camera";
    // From (0, 0, -10), the values 3 and -2 give (3, -2, -10): the receiver writes x and y and
    // leaves the depth alone.
    shaker->receiver(3.0f, -2.0f);
    EXPECT_EQ(battleCamera->localPosition(), (eng::Vector3{3.0f, -2.0f, -10.0f})) << "z stays";
    // Added after the set-up, so it can only be the clean-up that removes it.
    game::BattleResultDisplay::Instance().Add(10, nullptr);
    controller->CleanUp();
    EXPECT_FALSE(shaker->receiver);
    EXPECT_TRUE(game::BattleResultDisplay::Instance().GetEntries().empty())
        << "the result display is emptied";
}

TEST_F(BattleOpeningAndEndTest, ASpecialBattleClearsTheListedConditionsAndFillsThePartyUp) {
    struct Case {
        std::int32_t conditionId;
        bool kept;
    };
    // 407 and 681 are the sample's listed set; 5 (knocked out) always goes; 4 is not listed.
    const std::vector<Case> cases{{407, false}, {681, false}, {5, false}, {4, true}};
    // Runs when the units exist but before the set-up treats the special battle, so the conditions
    // and the single hit point are there to be changed.
    beforeArrange = [&] {
        for (const Case& c : cases)
            Battle().GetConditionManager().AddCondition(*party[0], c.conditionId);
        party[0]->GetParameters()->SetCurrentHp(1);
    };
    SetUpBattle(true);
    const game::BattleUnitStatus* status = party[0]->GetParameters();
    for (const Case& c : cases)
        EXPECT_EQ(game::BattleUtility::HasCondition(status->Conditions(), c.conditionId), c.kept)
            << "condition " << c.conditionId;
    // Raised from 1 to the maximum by the set-up alone, as no step has run since.
    EXPECT_EQ(status->GetCurrentHp(), status->GetMaxHp());
}

TEST_F(BattleOpeningAndEndTest, TheSurroundedOpeningSplitsThePartyAndTheFoesOverTheAnchors) {
    // The members' own rows, which the battle stands in the front row and gives back at its end.
    std::vector<std::pair<std::shared_ptr<game::FormationEntry>, std::int32_t>> rows;
    // Null entries and those with character id 0 are passed over. The others get 0, 2, 0, 2 in
    // turn, values that differ from the 1 expected once the battle is set up.
    std::int32_t nextRow = 0;
    for (const auto& entry : game::UserDataManager::Instance().GetPartyEntries())
        if (entry != nullptr && entry->GetCharacterId() != 0) {
            entry->SetPlacement(nextRow);
            rows.emplace_back(entry, nextRow);
            nextRow = nextRow == 0 ? 2 : 0;
        }
    // The kind is forced just before the placing, so the test does not depend on how a battle
    // would choose it.
    beforeArrange = [this] { Battle().GetFormationKindHolder().SetKind(4); };
    SetUpBattle();
    ASSERT_EQ(Battle().GetFormationKind(), 4);
    for (std::size_t i = 0; i < party.size(); ++i) {
        SCOPED_TRACE("member " + std::to_string(i));
        const BattleUnit& unit = *party[i];
        // Members 0 and 2 are on side 0 and move under the first anchor's child; members 1 and 3
        // are on side 1 and stay under the party root.
        const std::int32_t side = static_cast<std::int32_t>(i % 2);
        EXPECT_EQ(unit.placedSide, side);
        EXPECT_EQ(unit.rowValue, side);
        EXPECT_EQ(unit.placementA, 2);
        EXPECT_EQ(ViewOf(unit)->parent(), side == 0 ? anchorChildren[0] : partyRoot->transform());
        // The position is that of row 1 for both sides. What separates the groups is the parent,
        // not the local position.
        EXPECT_EQ(ViewOf(unit)->localPosition(),
                  game::BattleUtility::GetFormationPosition(1, unit.GetSlotIndex()));
    }
    // Counted so that the loop cannot pass by finding no entries at all.
    std::size_t placed = 0;
    for (const auto& entry : game::UserDataManager::Instance().GetPartyEntries())
        if (entry != nullptr && entry->GetCharacterId() != 0) {
            EXPECT_EQ(entry->GetPlacement(), 1);
            ++placed;
        }
    EXPECT_EQ(placed, party.size()) << "every member's saved row is the front";

    // Slot 1 (odd) stands with the second anchor, mirrored, on side 1; slot 2 with the third, on side 0:
    // the target selector's left and right buttons go by these sides, so both must be written (a foe
    // left on side 0 wherever it stood made the second group unreachable by the buttons).
    ASSERT_EQ(foes.size(), 2u);
    EXPECT_EQ(ViewOf(*foes[0])->parent(), anchorChildren[1]);
    EXPECT_EQ(foes[0]->placementA, 0);
    EXPECT_EQ(foes[0]->placedSide, 1);
    EXPECT_TRUE(foes[0]->spriteMirrored);
    EXPECT_EQ(ViewOf(*foes[1])->parent(), anchorChildren[2]);
    EXPECT_EQ(foes[1]->placementA, 1);
    EXPECT_EQ(foes[1]->placedSide, 0);
    EXPECT_FALSE(foes[1]->spriteMirrored);
    // The mirroring is a negative x scale on the anchor's child, so it applies to whatever hangs
    // below it; the third anchor keeps its scale.
    EXPECT_EQ(anchorChildren[1]->localScale().x, -1.0f);
    EXPECT_EQ(anchorChildren[2]->localScale().x, 1.0f);

    // The end gives every member its own row back.
    controller->EndBattle(false);
    for (const auto& [entry, row] : rows)
        EXPECT_EQ(entry->GetPlacement(), row) << "character " << entry->GetCharacterId();
}

TEST_F(BattleOpeningAndEndTest, TheTwoSidesOpeningPutsTwoMembersOppositeTheOthersAndShiftsTheFoes) {
    // No kind is set here: flag 27 leads to kind 5. The offsets are pairs of formation and
    // distance, and formation 2 stands first on purpose, so taking the first pair instead of the
    // matching one would give 99.
    beforeArrange = [this] {
        Battle().BattleFlags() = {27};
        Battle().GetBattleData().FormationOffsets() = {{2, 99.0f}, {1, 12.0f}};
    };
    SetUpBattle();
    ASSERT_EQ(Battle().GetFormationKind(), 5);
    struct Expect {
        std::size_t member;
        std::size_t anchor;
        std::int32_t row;
        std::int32_t mark;
        bool mirrored;
    };
    // Members 0 and 1 go under the second anchor, mirrored, with mark 0, and members 2 and 3 under
    // the third with mark 1. The rows alternate between 2 and 4 within each pair, so member 3
    // stands at the position of row 4, slot 3.
    for (const Expect e : {Expect{0, 1, 2, 0, true}, Expect{1, 1, 4, 0, true}, Expect{2, 2, 2, 1, false},
                           Expect{3, 2, 4, 1, false}}) {
        SCOPED_TRACE("member " + std::to_string(e.member));
        const BattleUnit& unit = *party[e.member];
        EXPECT_EQ(ViewOf(unit)->parent(), anchorChildren[e.anchor]);
        EXPECT_EQ(unit.placementA, e.mark);
        EXPECT_EQ(unit.spriteMirrored, e.mirrored);
        EXPECT_EQ(unit.placedPosition,
                  game::BattleUtility::GetFormationPosition(e.row, static_cast<std::int32_t>(e.member)));
    }
    for (const auto& foe : foes) {
        EXPECT_EQ(ViewOf(*foe)->parent(), anchorChildren[0]);
        EXPECT_EQ(foe->placementA, 2);
        // Slot 1 gives 0 and slot 2 gives 1.
        EXPECT_EQ(foe->rowValue, foe->GetSlotIndex() % 2 == 1 ? 0 : 1);
    }
    // The whole root is moved by 12 along x, so the foes shift together whatever their own
    // positions are.
    EXPECT_EQ(enemyRoot->transform()->localPosition(), (eng::Vector3{12.0f, 0.0f, 0.0f}))
        << "the battle data's offset of formation 1";
}

TEST_F(BattleOpeningAndEndTest, TheBackRowOpeningMirrorsTheStageAndPlacesEachMemberByItsSavedRow) {
    // Set in the hook so that it is in force when the units are placed.
    beforeArrange = [this] { Battle().GetFormationKindHolder().SetKind(2); };
    SetUpBattle();
    // The stage is turned over by its x scale, so only that component is checked.
    EXPECT_EQ(stage->transform()->localScale().x, -1.0f);
    const auto entries = game::UserDataManager::Instance().GetPartyEntries();
    for (const auto& unit : party) {
        // Entries are matched by character id, not by index, and the list may hold null entries.
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
            return e != nullptr && e->GetCharacterId() == unit->GetCharacter()->GetId();
        });
        ASSERT_NE(entry, entries.end());
        // Slots 0 to 3 give 1, 2, 1, 2, the rows the fixture saved when it filled the roster.
        EXPECT_EQ((*entry)->GetPlacement(), static_cast<std::int32_t>(unit->GetSlotIndex() % 2 + 1));
        EXPECT_EQ(unit->rowValue, (*entry)->GetPlacement());
        // Here the position comes from the saved entry together with the slot, not from a fixed
        // row as in the surrounded opening.
        EXPECT_EQ(ViewOf(*unit)->localPosition(),
                  game::BattleUtility::GetLayoutValue(**entry, unit->GetSlotIndex()));
    }
}

TEST_F(BattleOpeningAndEndTest, TheVictoryAndTheRefightWaitWhileAFoeIsStillFalling) {
    struct Case {
        int waitState;
        int nextState;
    };
    SetUpBattle();
    GiveMotions();
    // Both waits are tried in the same battle, since ChangeState can enter either of them
    // directly.
    for (const Case c : {Case{BattleController::kVictoryWait, BattleController::kVictory},
                         Case{BattleController::kRefightWait, BattleController::kRestart}}) {
        SCOPED_TRACE("state " + std::to_string(c.waitState));
        controller->ChangeState(c.waitState);
        // Only the second foe is falling; one such unit is enough to hold the wait.
        foeMotions[1]->actorState = 22;
        Step(120);
        EXPECT_EQ(controller->CurrentKey(), c.waitState) << "two seconds and the foe still falls";
        // With the foe down, the machine gets up to 120 more steps to leave the wait by itself.
        foeMotions[1]->actorState = 0;
        for (int frame = 0; frame < 120 && controller->CurrentKey() == c.waitState; ++frame)
            Step();
        EXPECT_NE(controller->CurrentKey(), c.waitState);
        // Only the victory is compared by its key. The restart begins the battle again and may
        // already have moved on, so for it the test asks no more than that the wait has ended.
        if (c.nextState == BattleController::kVictory) {
            EXPECT_EQ(controller->CurrentKey(), c.nextState);
        }
        // Returns the machine to rest, so the next case does not start from the state this one
        // reached.
        controller->ChangeState(BattleController::kIdle);
    }
}

TEST_F(BattleOpeningAndEndTest, AVictoryEndsTheBattleTimerCountsTheFoesAndTheStanceFollowsTheFlags) {
    struct Case {
        std::vector<std::int32_t> flags;
        bool stance;
        bool timerEnded;
    };
    game::TimerManager::Instance().Init();
    auto* tracker = eng::GameObject::Create("tracker")->AddComponent<game::AchievementTracker>();
    tracker->AddRecord({"foes", 3, 0, 1000, 0});
    // With no flag the members take the stance and the timer ends. Flags 7 and 25 hold back the
    // stance only, while flag 3 holds back both the stance and the end of the timer.
    for (const Case& c :
         {Case{{}, true, true}, Case{{7}, false, true}, Case{{25}, false, true}, Case{{3}, false, false}}) {
        SCOPED_TRACE(c.flags.empty() ? "no flag" : "flag " + std::to_string(c.flags.front()));
        // Started anew for each case, because the case before may have ended it.
        game::TimerManager::Instance().StartTimer(BattleController::kBattleTimerKey, 100.0f, {1}, nullptr,
                                                  false);
        SetUpBattle();
        GiveMotions();
        Battle().BattleFlags() = c.flags;
        // The foes are brought to zero first, so the victory has defeated units to count.
        for (auto& foe : foes)
            foe->GetParameters()->SetCurrentHp(0);
        // The totals keep growing from case to case, so the test compares how much each one rises
        // and not its value.
        const std::int32_t before = tracker->Records().front().progress;
        const std::int32_t storedBefore = game::SystemDataStore::Instance().GetRecord().runningTotal;
        controller->ChangeState(BattleController::kVictory);
        for (const OpeningRecordingMotion* motion : partyMotions)
            EXPECT_EQ(motion->victoryStance, c.stance);
        EXPECT_EQ(tracker->Records().front().progress - before,
                  game::SystemDataStore::Instance().GetRecord().runningTotal - storedBefore)
            << "the statistics count what the defeat record adds";
        EXPECT_EQ(game::TimerManager::Instance().HasTimer(BattleController::kBattleTimerKey), !c.timerEnded)
            << "ended only when the result shows";
        // Flag 3 leaves the timer running, and it must not reach into the next case.
        game::TimerManager::Instance().StopTimer(BattleController::kBattleTimerKey, true);
        controller->ChangeState(BattleController::kIdle);
        // The roster is emptied before the vectors that hold the units, so it does not refer to
        // units that are gone. The motion pointers are dropped as well: the motions belong to the
        // units, and the next GiveMotions would append behind stale pointers.
        Battle().GetRoster().Clear();
        party.clear();
        foes.clear();
        partyMotions.clear();
        foeMotions.clear();
    }
}

TEST_F(BattleOpeningAndEndTest, OnlyASpecialBattlesOutcomeRunsTheMenuHostsCallback) {
    auto* menuHost = eng::GameObject::Create("menu host")->AddComponent<game::MenuWindowHost>();
    int runs = 0;
    menuHost->specialBattleCallback = [&runs] { ++runs; };
    SetUpBattle(false);
    // The outcome is set by hand and OnOutcome called directly, so no fight has to be played out.
    Battle().GetOutcomeJudge().SetOutcome(4);
    controller->OnOutcome();
    EXPECT_EQ(runs, 0);
    // Switched on in the same battle with the same outcome, which leaves this flag as the only
    // reason for the callback to run.
    controller->specialBattle = true;
    controller->OnOutcome();
    EXPECT_EQ(runs, 1);
}

TEST_F(BattleOpeningAndEndTest, TheChoiceRouteOpensThePanelWaitsForAnAnswerAndFinishes) {
    std::function<void()> first;
    std::function<void()> second;
    int closes = 0;
    // Keeps the two answers the controller passes in, so the test can press a button by calling
    // one of them.
    game::BattleStageSeams::Current().openChoicePanel = [&](std::function<void()> a,
                                                            std::function<void()> b) {
        first = std::move(a);
        second = std::move(b);
    };
    game::BattleStageSeams::Current().closeChoicePanel = [&closes] { ++closes; };
    SetUpBattle();
    // Entering this state opens the panel and goes straight on to the wait, all within this call.
    controller->ChangeState(BattleController::kChoicePanel);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(controller->CurrentKey(), BattleController::kChoiceWait)
        << "without a fader the choice shows at once";
    // Five steps without an answer change nothing: the wait ends by a choice, not by time.
    Step(5);
    EXPECT_EQ(controller->CurrentKey(), BattleController::kChoiceWait);
    // The answer does its work inside the call: it stores 2, closes the panel once and reaches the
    // finished state without another step.
    second();
    EXPECT_EQ(controller->choiceResult, 2);
    EXPECT_EQ(controller->CurrentKey(), BattleController::kFinished) << "the fade without a fader finishes";
    EXPECT_EQ(closes, 1);
}

// A victory keeps its statistics record: the results the battle showed, the foes' points summed and the
// formation's two columns; the user data's battle counter rises once. An escape counts in the user data.
class RatIds final : public game::ProgressListProvider {
public:
    explicit RatIds(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return 0; }
    // The single id is that of the rat the test puts into its tracker record, so the provider and
    // the record agree.
    std::vector<std::int32_t> ListH() const override { return {id_}; }

private:
    std::int32_t id_;
};

TEST_F(BattleOpeningAndEndTest, AVictoryKeepsItsStatisticsAndAnEscapeIsCounted) {
    SetUpBattle();
    GiveMotions();
    // Starts from an empty display, so the two entries expected later are the two added here.
    game::BattleResultDisplay::Instance().Clear();
    // An action without results: it counts as an entry but reaches no unit.
    game::BattleResultDisplay::Instance().Add(1, nullptr);
    // One foe and one member are reached. Their results are null, as the statistics expected below
    // need only the units.
    auto reached = std::make_shared<game::BattleResultDisplay::ResultMap>();
    (*reached)[foes[0].get()] = nullptr;
    (*reached)[party[0].get()] = nullptr;
    game::BattleResultDisplay::Instance().Add(1, reached);
    auto* tracker = eng::GameObject::Create("tracker")->AddComponent<game::AchievementTracker>();
    const std::int32_t ratId = foes[0]->GetUnitRecord()->GetId();
    tracker->AddRecord({"rat", game::AchievementTracker::kBattleResultKind, 0, 1, ratId});
    // The provider is in its slot before the victory, when the tracker is handed the battle's
    // result.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::SystemHookD, std::make_shared<RatIds>(ratId));
    std::int32_t points = 0;
    std::vector<const game::MasterRecord*> monsters;
    // The expected sum is built here from integer 12 of each foe's record, independently of the
    // function it is compared with.
    for (auto& foe : foes) {
        foe->GetParameters()->SetCurrentHp(0);
        monsters.push_back(foe->GetUnitRecord());
        points += foe->GetUnitRecord()->GetInt(12);
    }
    EXPECT_EQ(game::BattleUtility::SumMonsterValues(monsters), points);
    monsters.push_back(nullptr);
    EXPECT_EQ(game::BattleUtility::SumMonsterValues(monsters), points) << "a null record adds nothing";
    game::UserDataManager& userData = game::UserDataManager::Instance();
    // Read just before the victory, so the counter can be checked for a rise of exactly one.
    const std::int32_t battles = userData.GetBattleCount();
    controller->ChangeState(BattleController::kVictory);
    const BattleController::VictoryStatistics& statistics = controller->GetVictoryStatistics();
    // Counts actions, not units: the one with no results and the one that reached two units.
    EXPECT_EQ(statistics.resultEntries, 2);
    EXPECT_EQ(statistics.monsterValue, points);
    const game::MasterRecord* formation = Battle().GetSpawner()->GetFormationRecord();
    ASSERT_NE(formation, nullptr);
    EXPECT_EQ(statistics.formationColumn14, formation->GetInt(14));
    EXPECT_EQ(statistics.formationColumn13, formation->GetInt(13));
    ASSERT_EQ(statistics.entries.size(), 2u) << "the units the second action's results reached";
    // The foe's entry carries its record id; the member's entry has an empty list.
    for (const game::BattleResultRecord::Entry& entry : statistics.entries)
        EXPECT_EQ(entry.recordIds,
                  entry.isFoe ? std::vector<std::int32_t>{ratId} : std::vector<std::int32_t>{});
    EXPECT_TRUE(tracker->Records().front().IsAchieved()) << "the tracker was handed the result";
    EXPECT_EQ(userData.GetBattleCount(), battles + 1);

    const std::int32_t escapes = userData.GetEscapeCount();
    // Entered from the victory of the same battle, which is enough here because only the escape
    // counter is compared.
    controller->ChangeState(BattleController::kEscape);
    EXPECT_EQ(userData.GetEscapeCount(), escapes + 1);
}

// The record store's four tables count by key; the battle's set-up and its clean-up empty them.
TEST_F(BattleOpeningAndEndTest, TheRecordStoreIsEmptiedAtSetUpAndCleanUp) {
    game::BattleRecordStore& store = game::BattleRecordStore::Instance();
    store.Add(0, 5);
    // The third argument is the amount, and without it 1 is added: 1 and then 2 under key 5 of
    // table 0 give 3.
    store.Add(0, 5, 2);
    store.Add(3, 1);
    EXPECT_EQ(store.Get(0).at(5), 3);
    // Table numbers run from 0 to 3; 4 is refused both for writing and for reading.
    EXPECT_THROW(store.Add(4, 1), eng::ArgumentOutOfRangeException);
    EXPECT_THROW(static_cast<void>(store.Get(4)), eng::ArgumentOutOfRangeException);
    // The counts added above are still there at this point, so the set-up has something to empty.
    SetUpBattle();
    EXPECT_TRUE(store.IsEmpty());
    // A new count gives the clean-up something to remove as well.
    store.Add(1, 9);
    controller->CleanUp();
    EXPECT_TRUE(store.IsEmpty());
}

// The character's table of values as the calculations read it: keys 8 and 9 in hundreds, 10 and 11 on the
// table curve, the others on the plain curve; an absent key reads 0 (10 and 11: the curve at 0).
TEST_F(BattleOpeningAndEndTest, TheCharactersTableOfValuesIsReadByKey) {
    SetUpBattle();
    game::OwnedCharacter& ada = *party[0]->GetCharacter();
    // Keys 11 and 13 are left out on purpose, to show how absent keys read on each side of the
    // rule.
    ada.Values() = {{8, 0}, {9, 250}, {10, 3}, {12, 7}};
    struct Case {
        std::int32_t key;
        std::int32_t expected;
    };
    // The first two results fit one plus the whole hundreds: 0 gives 1 and 250 gives 3. Keys 10
    // and 11 pass 201 to the curve and key 12 passes 1; key 11 is absent and is resolved with 0,
    // while the absent key 13 gives plain 0.
    for (const Case& c : {Case{8, 1}, Case{9, 3}, Case{10, game::GameRules::ResolveValue(1, 3, 201)},
                          Case{11, game::GameRules::ResolveValue(1, 0, 201)},
                          Case{12, game::GameRules::ResolveValue(1, 7, 1)}, Case{13, 0}})
        EXPECT_EQ(game::BattleUtility::GetCharacterTableValue(&ada, c.key), c.expected) << c.key;
    // A null character reads as 0 too, so a caller need not check for one first.
    EXPECT_EQ(game::BattleUtility::GetCharacterTableValue(nullptr, 9), 0);
    const game::OwnedCharacter copy(ada);
    EXPECT_EQ(copy.Values().at(9), 250) << "a copy keeps the values";
}

// One foe placed by its slot: under the first anchor facing the party (mirrored: facing 1 and its scale
// negated), on its own side; the split placement sends an odd slot under the second anchor and an even one
// under the third, and leaves the second anchor's mirror as it found it.
TEST_F(BattleOpeningAndEndTest, AFoeIsPlacedBySlotAtTheFirstAnchorOrSplitOverTheOthers) {
    SetUpBattle();
    ASSERT_EQ(foes.size(), 2u);
    // Noted before the placing, because the mirrored scale is compared with the negated original.
    const eng::Vector3 scale = ViewOf(*foes[0])->localScale();
    controller->PlaceEnemyAtSlot(foes[0]->GetSlotIndex(), true);
    EXPECT_EQ(ViewOf(*foes[0])->parent(), anchorChildren[0]);
    EXPECT_EQ(foes[0]->GetFacing(), 1);
    EXPECT_EQ(foes[0]->GetWantedFacing(), 1);
    EXPECT_TRUE(foes[0]->spriteMirrored);
    EXPECT_EQ(ViewOf(*foes[0])->localScale().x, -scale.x);
    EXPECT_EQ(foes[0]->placementA, 2);
    // The same call without mirroring gives facing 0 and an unmirrored sprite, so both come from
    // the second argument.
    controller->PlaceEnemyAtSlot(foes[1]->GetSlotIndex(), false);
    EXPECT_EQ(foes[1]->GetFacing(), 0);
    EXPECT_FALSE(foes[1]->spriteMirrored);
    EXPECT_NO_THROW(controller->PlaceEnemyAtSlot(9, true)) << "no foe in the slot";

    // Whatever the anchor's scale is now, it must be the same after both split placements.
    const float mirror = anchorChildren[1]->localScale().x;
    controller->PlaceEnemySplit(foes[0]->GetSlotIndex());
    controller->PlaceEnemySplit(foes[1]->GetSlotIndex());
    // The foe in slot 1 goes under the second anchor with mark 0, the one in slot 2 under the
    // third. The expectation is worked out from the slot, so it does not depend on the order of
    // the list.
    EXPECT_EQ(ViewOf(*foes[0])->parent(),
              foes[0]->GetSlotIndex() % 2 == 1 ? anchorChildren[1] : anchorChildren[2]);
    EXPECT_EQ(ViewOf(*foes[1])->parent(),
              foes[1]->GetSlotIndex() % 2 == 1 ? anchorChildren[1] : anchorChildren[2]);
    EXPECT_EQ(foes[0]->placementA, foes[0]->GetSlotIndex() % 2 == 1 ? 0 : 1);
    EXPECT_EQ(anchorChildren[1]->localScale().x, mirror) << "mirrored and back";
}

}  // namespace

namespace {

// The re-fight's retry routine cleans the battle up, begins it again with the same spawner and, while the
// machine rests in the set-up state 2, sets the set-up wait flag every frame; once the machine has passed
// it, the encounter message follows.
TEST_F(BattleOpeningAndEndTest, TheRetryKeepsSettingTheWaitFlagWhileTheSetUpStateHolds) {
    SetUpBattle();
    // The counter is static and runs on across battles, so only its rise is compared.
    const std::uint32_t cleanUps = BattleController::GetCleanUpCount();
    // The clean-up happens while the state is entered: the count has gone up before any step is
    // taken.
    controller->ChangeState(BattleController::kRestart);
    EXPECT_EQ(BattleController::GetCleanUpCount(), cleanUps + 1);
    for (int frame = 0; frame < 30 && controller->CurrentKey() != 2; ++frame)
        Step();
    ASSERT_EQ(controller->CurrentKey(), 2) << "begun again";
    for (int frame = 0; frame < 3; ++frame) {
        // Cleared by hand each time. As the machine is not updated in this loop, only the retry
        // routine can have set it again by the check below.
        controller->setupDone = false;
        Frames(1);  // the routine's frame; the machine does not run
        EXPECT_TRUE(controller->setupDone) << "frame " << frame;
        EXPECT_EQ(controller->CurrentKey(), 2);
    }
    // Relies on the state keys growing along the opening: the loop stops at the message state or
    // beyond it, and the check below then demands the exact key.
    for (int frame = 0; frame < 30 && controller->CurrentKey() < BattleController::kEncounterMessage; ++frame)
        Step();
    EXPECT_EQ(controller->CurrentKey(), BattleController::kEncounterMessage);
}

// The battle scene asks for the encounter message as soon as the battlefield shows (the mode adapter's frame
// runs before the routines'): the retry that finds it asked for leaves it alone, so the re-fight shows its
// line once, not started over a second time.
TEST_F(BattleOpeningAndEndTest, TheRetryLeavesAnEncounterMessageTheBattleSceneAskedForAlone) {
    SetUpBattle();
    int shown = 0;
    // Only activations are counted; hiding the panel adds nothing. The seam is replaced after the
    // first set-up, so the count covers the re-fight alone.
    game::BattleLoopSeams::Current().menuSetPanelActive = [&shown](bool active) { shown += active ? 1 : 0; };
    controller->ChangeState(BattleController::kRestart);
    for (int frame = 0; frame < 60 && controller->CurrentKey() < BattleController::kEncounterMessage;
         ++frame) {
        // The update and the frame are called separately instead of through Step, because the
        // request has to fall between them: after the machine has reached the battlefield, before
        // the routines run.
        controller->UpdateBattle();
        if (controller->CurrentKey() == BattleController::kShowBattlefield)
            controller->RequestEncounterMessage();
        Frames(1);
    }
    ASSERT_EQ(controller->CurrentKey(), BattleController::kEncounterMessage);
    // Gives the retry routine two more frames in which to act. A second start of the message would
    // bring the count to 2.
    Frames(2);
    EXPECT_EQ(shown, 1) << "the encounter message started once";
}

}  // namespace
