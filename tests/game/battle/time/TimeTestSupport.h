#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/core/ActionTaskFactory.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/BuildVariantSource.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"

namespace time_test {

using ActionPtr = std::shared_ptr<game::BattleAction>;

// A build variant a test picks.
class FixedVariant final : public game::BuildVariantSource {
public:
    explicit FixedVariant(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

// The sample battle (the party and formation 1's two Mire Rats in the roster of a set-up battle) with a time
// system of the test's choice, and records and actions made to measure.
class TimeSystemTest : public battle_test::SampleBattleTest {
protected:
    void SetUp() override {
        SampleBattleTest::SetUp();
        scene = eng::GameObject::Create("battle scene");
        Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
        FillRoster(Battle().GetRoster(), 1, formationId);
    }

    static void RunAsVariant(std::int32_t id) {
        game::BuildVariantHolder::Instance().Install(std::make_unique<FixedVariant>(id));
    }

    // Build variant 6 with its battle implementations selected as a battle's start selects them and its
    // action task factory, so the actions' tasks and effect handlers are those the battle plays.
    static void RunAsVariant6WithItsTasks() {
        RunAsVariant(6);
        game::BattleImplementations::Register();
        game::BattleImplementations::InitAtBattleStart();
        game::BattleActionTaskFactory::Register();
        game::ActionTaskFactoryRegistry::Instance().Init();
    }

    game::BattleManager& Battle() { return game::BattleManager::Instance(); }

    // A command record: id, kind (int 4) and delay (int 33).
    const game::MasterRecord* Command(int id, int kind, int delay = 0) {
        commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, id}, {4, kind}, {33, delay}}));
        return commands.back().get();
    }

    ActionPtr Action(game::BattleUnit* actor, const game::MasterRecord* command, int kind = 0) {
        auto action = std::make_shared<game::BattleAction>();
        action->actor = actor;
        action->kind = kind;
        if (command != nullptr)
            action->commands->push_back(command);
        return action;
    }

    eng::GameObject* scene = nullptr;
    std::vector<std::unique_ptr<game::MasterRecord>> commands;
    // The formation whose foes stand in the roster; a test sets another before SetUp.
    int formationId = 1;
};

}  // namespace time_test
