/*
 * Gives battle window tests a loaded message table and a party of battle units, and lets a test
 * add foes and conditions on top. The fixture owns the units in party and foes and hands out plain
 * pointers, which hold good as long as the unit stays in its list. Foes and conditions are named
 * by their ids in the sample's master data. The helpers read what SetUp fills, so they are for use
 * after it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"

namespace window_test {

// The sample party as battle units in slots 0-3 and the message tables loaded, for the battle windows.
class WindowTest : public battle_test::SampleBattleTest {
protected:
    void SetUp() override {
        SampleBattleTest::SetUp();
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->Reset();
        // Loading runs as a coroutine, so the host has to be driven until it finishes. If it is
        // not done within the limit of 30, the assertion ends SetUp here and no party is made.
        const eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 30));
        CreateSampleParty();
        int slot = 0;
        for (const auto& character : game::UserDataManager::Instance().Characters()) {
            auto unit = std::make_unique<game::PartyBattleUnit>(character.get());
            // Slots count up from 0 in the order the user data keeps its characters. The unit
            // borrows its character, which stays with the user data.
            unit->SetSlotIndex(slot++);
            party.push_back(std::move(unit));
        }
    }

    std::vector<game::BattleUnit*> Party() const {
        std::vector<game::BattleUnit*> units;
        for (const auto& unit : party)
            units.push_back(unit.get());
        return units;
    }
    // The parameters the windows read for a party unit.
    static game::CharacterParameter& StatusOf(game::BattleUnit* unit) {
        // The unit's own parameters win; a unit without them falls back to its character's, so
        // such a unit must have a character.
        if (game::CharacterParameter* status = unit->GetParameters())
            return *status;
        return *unit->GetCharacter()->GetParameters();
    }
    // Condition records by condition id (the sample's condition table).
    void AddConditions(game::BattleUnit* unit, const std::vector<int>& conditionIds) {
        // Conditions go on in the order of the ids given, with a scan of the table for each. An id
        // that no row carries adds nothing, and the list keeps pointers into the master data.
        for (int id : conditionIds)
            for (const game::ConditionRecord& record : *data->GetAll<game::ConditionRecord>())
                if (record.GetInt01() == id)
                    StatusOf(unit).Conditions().push_back(&record);
    }
    // The id must name a row of the enemy table, since the record is read at once to fill the
    // status. Foes are held by pointer, so the one returned stays put when the list grows.
    game::EnemyBattleUnit* AddFoe(int enemyId, int slot) {
        const game::EnemyRecord* record = data->Get<game::EnemyRecord>(enemyId);
        auto status = std::make_unique<game::BattleUnitStatus>();
        status->InitFromMaster(*record);
        foes.push_back(std::make_unique<game::EnemyBattleUnit>(record, std::move(status)));
        foes.back()->SetSlotIndex(slot);
        return foes.back().get();
    }
    // Foes come in the order they were added, whatever slots they were given.
    std::vector<game::BattleUnit*> Foes() const {
        std::vector<game::BattleUnit*> units;
        for (const auto& unit : foes)
            units.push_back(unit.get());
        return units;
    }
    std::string Text(const std::string& key) const { return messages->Get(key, true); }

    game::MessageTable* messages = nullptr;
};

}  // namespace window_test
