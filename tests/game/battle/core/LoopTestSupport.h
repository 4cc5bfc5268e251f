#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleTaskBase.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedItem.h"
#include "support/EngineTest.h"

namespace loop_test {

using ActionPtr = std::shared_ptr<game::BattleAction>;

// A task that writes each operation it runs into a shared trace; a phase may be set to throw, and the
// action phase may be made to last some updates.
class RecordingTask final : public game::BattleTaskBase {
public:
    explicit RecordingTask(std::vector<std::string>& trace) : trace_(trace) {}

    void SetupPhaseStates() override { Run("Start"); }
    void UpdatePhase1() override {
        Run("UpdateAction");
        ++actionUpdates_;
    }
    bool IsPhase1Done() override { return actionUpdates_ >= actionFrames; }
    void BeginPhase2() override { Run("BeginResult"); }
    void UpdatePhase2() override { Run("UpdateResult"); }
    void BeginPhase3() override { Run("BeginEnd"); }
    void UpdatePhase3() override { Run("UpdateEnd"); }

    bool IsPhase2Done() override { return true; }
    bool IsPhase3Done() override { return true; }

    std::string throwIn;
    int actionFrames = 1;

private:
    void Run(const std::string& operation) {
        trace_.push_back(operation);
        if (operation == throwIn)
            throw std::runtime_error("broken " + operation);
    }
    std::vector<std::string>& trace_;
    int actionUpdates_ = 0;
};

// A fresh engine with the battle context set up on a scene object, a recording task factory and a
// record of the states the action queue passes through.
class LoopTest : public EngineTest {
protected:
    void SetUp() override {
        scene = eng::GameObject::Create("battle scene");
        game::BattleManager::Instance().Setup(eng::Ref<eng::Object>(scene), nullptr);
        game::BattleLoopSeams& seams = game::BattleLoopSeams::Current();
        seams.createTask = [this](game::BattleAction&) {
            auto task = std::make_unique<RecordingTask>(trace);
            if (configureTask)
                configureTask(*task);
            return task;
        };
        game::BattleManager::Instance().GetActionQueue().SetAfterActionCallback([this] { ++afterActions; });
    }

    game::BattleManager& Battle() { return game::BattleManager::Instance(); }
    game::BattleActionQueue& Queue() { return Battle().GetActionQueue(); }

    game::EnemyBattleUnit& Enemy(int slot, int mp = 0) {
        auto status = std::make_unique<game::BattleUnitStatus>();
        status->SetBaseValue(game::ParameterKind::MaxHp, 100);
        status->SetCurrentHp(100);
        status->SetBaseValue(game::ParameterKind::MaxMp, 99);
        status->SetCurrentMp(mp);
        units.push_back(std::make_unique<game::EnemyBattleUnit>(nullptr, std::move(status)));
        units.back()->SetSlotIndex(slot);
        return static_cast<game::EnemyBattleUnit&>(*units.back());
    }

    // A command record: id, kind (int 4), cost (int 8) and int 29 (1 keeps the commands at submission).
    const game::MasterRecord* Command(int id, int kind, int cost = 0, int keep = 1) {
        commands.push_back(
            master_test::MakeRecord<game::AbilityRecord>({{0, id}, {4, kind}, {8, cost}, {29, keep}}));
        return commands.back().get();
    }

    // A usable item (kind 1) with its use record's success rate (int 7) and the non-consumed mark (int 17).
    std::shared_ptr<game::OwnedItem> Item(int id, int count, int rate = 100, int nonConsumed = 0) {
        contents.push_back(master_test::MakeRecord<game::ContentRecord>({{0, id}, {2, 1}}));
        uses.push_back(master_test::MakeRecord<game::ItemRecord>({{0, id}, {7, rate}, {17, nonConsumed}}));
        return std::make_shared<game::OwnedItem>(contents.back().get(), uses.back().get(), count);
    }

    ActionPtr Action(game::BattleUnit* actor, int kind, const game::MasterRecord* command = nullptr,
                     std::shared_ptr<game::OwnedItem> item = nullptr) {
        auto action = std::make_shared<game::BattleAction>();
        action->actor = actor;
        action->kind = kind;
        if (command != nullptr)
            action->commands->push_back(command);
        if (item != nullptr)
            action->usedItems->push_back(std::move(item));
        return action;
    }

    // Queue updates until the queue is idle again (or the limit); each update one engine frame.
    int RunQueueUntilIdle(int limit = 600) {
        int frames = 0;
        do {
            Queue().Update();
            Frames(1);
            ++frames;
        } while (Queue().IsBusy() && frames < limit);
        return frames;
    }

    eng::GameObject* scene = nullptr;
    std::vector<std::string> trace;
    std::function<void(RecordingTask&)> configureTask;
    int afterActions = 0;
    std::vector<std::unique_ptr<game::BattleUnit>> units;
    std::vector<std::unique_ptr<game::MasterRecord>> commands;
    std::vector<std::unique_ptr<game::ContentRecord>> contents;
    std::vector<std::unique_ptr<game::ItemRecord>> uses;
};

}  // namespace loop_test
