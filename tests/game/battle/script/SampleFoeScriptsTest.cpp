// The sample's foes fought by their own slot scripts, as the sample ships them: the battle of a formation
// with the event manager's tables, the foes' real behaviours, and queue tasks that note the command they play
// and take a few frames, as the battle's animations do.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/battle/ai/EnemyAiController.h"
#include "game/battle/ai/EnemyBehaviour.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/BattleTaskBase.h"
#include "game/battle/script/BattleScriptCommands.h"
#include "game/battle/script/SlotCommandTable.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/ConditionRecord.h"
#include "game/event/interpreter/ScriptCommandTables.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "support/EngineTest.h"

namespace {

// A task that notes the command it plays and keeps the action current for a few frames.
class LastingTask final : public game::BattleTaskBase {
public:
    LastingTask(std::vector<int>& played, int command) : played_(played), command_(command) {}
    void SetupPhaseStates() override { played_.push_back(command_); }
    void UpdatePhase1() override { ++frames_; }
    bool IsPhase1Done() override { return frames_ >= kFrames; }
    void BeginPhase2() override {}
    void UpdatePhase2() override {}
    bool IsPhase2Done() override { return true; }
    void BeginPhase3() override {}
    void UpdatePhase3() override {}
    bool IsPhase3Done() override { return true; }

private:
    static constexpr int kFrames = 3;
    std::vector<int>& played_;
    int command_;
    int frames_ = 0;
};

// The message keys the slot scripts showed, while this stands in for the message command.
std::vector<std::string> shownKeys;

int NoteShownKey(game::ScriptContext& context) {
    const game::ScriptOperands& operands = context.GetInstructionOperands();
    shownKeys.push_back(operands.Texts.empty() ? std::string() : operands.Texts.front());
    return 0;
}

// The text of the key in one language's battle message table of the sample; empty when it has none.
std::string BattleMessage(const std::string& language, const std::string& key) {
    std::ifstream file(testing_support::SampleDataRoot() / "message" / language / "battle.txt");
    std::string line;
    while (std::getline(file, line))
        if (line.rfind(key + "\t", 0) == 0)
            return line.substr(key.size() + 1);
    return {};
}

class SampleFoeScriptsTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        eng::Random::InitState(7);
        events = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
        game::BattleScriptCommands::Register();
        game::SlotCommandTable::Register();
        events->SetCommandTable();
        game::BattleLoopSeams::Current().createTask = [this](game::BattleAction& action) {
            const int command = action.commands->empty() ? 0 : action.commands->front()->GetInt(0);
            struck.push_back(action.targets);
            return std::make_unique<LastingTask>(played, command);
        };
        Battle().GetActionQueue().SetAfterActionCallback([] {});
        // The foes' actions go to the queue, as the battle's command flow sends them.
        Battle().GetRoster().SetActionHandler([](std::shared_ptr<game::BattleAction> action) {
            game::BattleManager::Instance().GetActionQueue().Enqueue(std::move(action));
        });
        auto& table = game::SlotScriptCommands::Table();
        shownMessage = table.at("ShowMessage");
        table.insert_or_assign("ShowMessage", &NoteShownKey);
        shownKeys.clear();
    }

    void TearDown() override {
        game::SlotScriptCommands::Table().insert_or_assign("ShowMessage", shownMessage);
        events->StopAll();
        Battle().GetRoster().Clear();
        TimeSystemTest::TearDown();
    }

    // Begins the battle of the fixture's formation with its units, each foe under its real behaviour, and
    // starts the formation's battle event as the battle's start does.
    void StartBattle() {
        game::BattleObjectSpawner spawner;
        spawner.Setup(formationId, 0);
        Battle().StartEncounter(&spawner, false);
        game::BattleUnitRoster& roster = Battle().GetRoster();
        roster.Clear();
        for (const auto& member : party)
            roster.AddPartyUnit(member.get());
        for (const auto& foe : foes) {
            auto controller = std::make_unique<game::EnemyAiController>();
            controller->Init(foe.get(), &roster);
            foe->SetController(std::move(controller));
            roster.AddEnemyUnit(foe.get());
        }
        Battle().GetScriptBridge().StartBattleEvent();
    }

    game::EnemyBehaviour& Behaviour(game::BattleUnit& foe) {
        auto* controller = dynamic_cast<game::EnemyAiController*>(foe.GetController());
        auto* behaviour =
            controller == nullptr ? nullptr : dynamic_cast<game::EnemyBehaviour*>(controller->GetBehaviour());
        if (behaviour == nullptr)
            throw std::logic_error("the foe has no enemy behaviour");
        return *behaviour;
    }

    // The foe's turn as the battle gives it: asked every frame while it may act, until its script has queued
    // an action (or the limit); then the queue plays everything, a frame at a time.
    void PlayTurn(game::BattleUnit& foe, int limit = 10) {
        game::BattleActionQueue& queue = Battle().GetActionQueue();
        const std::size_t before = played.size();
        for (int frame = 0; frame < limit && queue.IsEmpty() && queue.IsIdle(); ++frame) {
            foe.GetController()->OnTurnFree();
            Frames(1);
        }
        for (int frame = 0; frame < 120 && !(queue.IsIdle() && queue.IsEmpty()); ++frame) {
            queue.Update();
            Frames(1);
        }
        Frames(2);
        ASSERT_EQ(played.size(), before + 1) << "one action a turn";
    }

    game::EventManager* events = nullptr;
    game::EventCommandFunc shownMessage = nullptr;
    std::vector<int> played;
    // The targets of each action the queue played, in order.
    std::vector<std::vector<game::BattleUnit*>> struck;
};

class HollowWardenTest : public SampleFoeScriptsTest {
protected:
    HollowWardenTest() { formationId = 6; }
};

// The warden's commands in the sample: Hollow Strike, and Gloom, which his second phase adds.
constexpr int kHollowStrike = 13;
constexpr int kGloom = 12;

TEST_F(HollowWardenTest, AtHalfHpHeSpeaksHisLineOnceAndFightsOnInHisSecondPhase) {
    ASSERT_EQ(foes.size(), 1u);
    game::BattleUnit& warden = *foes.front();
    StartBattle();
    game::SlotScriptContext& script = events->GetSlotContext(warden.GetSlotIndex());
    Frames(2);
    ASSERT_TRUE(script.IsRunnable()) << "the battle event started his slot script";
    EXPECT_EQ(script.Phase, 1);
    EXPECT_TRUE(Behaviour(warden).IsScripted());

    // His first phase: Hollow Strike, and hits do not make him answer out of turn.
    for (int turn = 0; turn < 3; ++turn)
        PlayTurn(warden);
    Behaviour(warden).React(true);
    Frames(3);
    EXPECT_EQ(played, (std::vector<int>{kHollowStrike, kHollowStrike, kHollowStrike}));
    EXPECT_EQ(script.Phase, 1);
    EXPECT_TRUE(shownKeys.empty());

    // One HP above half keeps the first phase; half exactly is the second.
    game::BattleUnitStatus& status = *warden.GetParameters();
    ASSERT_EQ(status.GetMaxHp(), 150);
    status.SetCurrentHp(76);
    PlayTurn(warden);
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back(), kHollowStrike);
    EXPECT_EQ(script.Phase, 1);
    status.SetCurrentHp(75);
    PlayTurn(warden);
    EXPECT_EQ(script.Phase, 2);
    EXPECT_EQ(played.back(), kGloom) << "his first turn of the second phase is Gloom";
    EXPECT_EQ(shownKeys, std::vector<std::string>{"battle.warden.half"}) << "his line, as Gloom began";
    EXPECT_FALSE(Battle().GetActionQueue().IsHeldByScript()) << "the queue goes on after the line";
    for (const char* language : {"english", "german"})
        EXPECT_FALSE(BattleMessage(language, "battle.warden.half").empty()) << language;

    // The second phase draws among his two commands, and never speaks the line again.
    status.SetCurrentHp(40);
    std::vector<int> secondPhase;
    for (int turn = 0; turn < 12; ++turn) {
        PlayTurn(warden);
        secondPhase.push_back(played.back());
    }
    EXPECT_NE(std::find(secondPhase.begin(), secondPhase.end(), kGloom), secondPhase.end());
    EXPECT_NE(std::find(secondPhase.begin(), secondPhase.end(), kHollowStrike), secondPhase.end());
    EXPECT_TRUE(std::all_of(secondPhase.begin(), secondPhase.end(),
                            [](int command) { return command == kGloom || command == kHollowStrike; }));
    EXPECT_EQ(shownKeys.size(), 1u) << "the line is spoken once";
    EXPECT_EQ(script.Phase, 2);
    ASSERT_EQ(struck.size(), played.size());
    for (const auto& targets : struck) {
        ASSERT_EQ(targets.size(), 1u);
        EXPECT_FALSE(game::BattleUtility::IsNotPartyUnit(targets.front())) << "he strikes a party member";
    }

    // His battle event kept watch the whole battle, and with it his script.
    EXPECT_TRUE(events->IsRunning());
    EXPECT_EQ(events->GetCurrentEventName(), game::BattleObjectSpawner::BattleEventAddress(6));
    EXPECT_TRUE(script.IsRunnable());
}

class ThornlingTest : public SampleFoeScriptsTest {
protected:
    // Formation 2: the Thornling on slot 1 beside a Mire Rat, who has no script.
    ThornlingTest() { formationId = 2; }

    bool IsPoisoned(const game::BattleUnit& member) const {
        return game::BattleUtility::HasCondition(member.GetParameters()->Conditions(), kPoison);
    }

    static constexpr int kPoison = 407;
};

// The Thornling's commands in the sample: Thorn Sting, and Venom Thorn, which poisons.
constexpr int kThornSting = 11;
constexpr int kScriptVenomThorn = 17;

TEST_F(ThornlingTest, ItPoisonsOnlyMembersNotYetPoisonedThenStingsOnceAllAre) {
    ASSERT_EQ(party.size(), 4u);
    game::BattleUnit& thornling = *foes.front();
    ASSERT_EQ(thornling.GetUnitRecord()->GetId(), 2);
    StartBattle();
    Frames(2);
    ASSERT_TRUE(events->GetSlotContext(thornling.GetSlotIndex()).IsRunnable())
        << "the formation's battle event started its slot script";
    EXPECT_FALSE(events->GetSlotContext(foes.back()->GetSlotIndex()).IsRunnable()) << "the rat has none";

    // One member poisoned before its first turn; a poisoning lands as its effect would land it.
    const game::ConditionRecord* poison = data->Get<game::ConditionRecord>(2);
    ASSERT_EQ(poison->GetConditionId(), kPoison);
    party[2]->GetParameters()->Conditions().push_back(poison);
    std::vector<game::BattleUnit*> poisoned;
    for (int turn = 0; turn < 3; ++turn) {
        PlayTurn(thornling);
        ASSERT_EQ(played.back(), kScriptVenomThorn) << "turn " << turn;
        ASSERT_EQ(struck.back().size(), 1u);
        game::BattleUnit* target = struck.back().front();
        ASSERT_FALSE(game::BattleUtility::IsNotPartyUnit(target)) << "a party member";
        EXPECT_FALSE(IsPoisoned(*target)) << "turn " << turn << ": a poisoned member was chosen";
        target->GetParameters()->Conditions().push_back(poison);
        poisoned.push_back(target);
    }
    std::sort(poisoned.begin(), poisoned.end());
    EXPECT_EQ(std::unique(poisoned.begin(), poisoned.end()), poisoned.end()) << "three different members";

    // Everybody poisoned: Thorn Sting from then on.
    for (int turn = 0; turn < 3; ++turn) {
        PlayTurn(thornling);
        EXPECT_EQ(played.back(), kThornSting);
        EXPECT_FALSE(game::BattleUtility::IsNotPartyUnit(struck.back().front())) << "a party member";
    }
    EXPECT_TRUE(events->IsRunning()) << "the battle event keeps watch";
}

}  // namespace
