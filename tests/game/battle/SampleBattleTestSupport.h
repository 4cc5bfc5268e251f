#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/core/BattleUnitRoster.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace battle_test {

// The record groups the sample's battle rules read, filled from the master data in the order the game's
// start-up fills them.
inline void FillSampleRecordGroups() {
    game::RecordGroups::ResetGroups();
    game::RecordGroups::FillMemberIds();
    game::RecordGroups::FillPairIdsB();
    game::RecordGroups::FillMemberKinds();
    game::RecordGroups::FillConditionValues();
    game::RecordGroups::FillPairIdsA();
}

// "The Lantern Road" as it ships, in battle: the sample party and the foes of a formation (1 unless a test
// asks for another) as battle units.
class SampleBattleTest : public party_test::SamplePartyTest {
protected:
    // Creates the sample party and stands its members in the roster from `firstSlot` on, then the formation's
    // foes at their places.
    void FillRoster(game::BattleUnitRoster& roster, int firstSlot, int formationId = 1) {
        CreateSampleParty();
        int slot = firstSlot;
        for (const auto& character : game::UserDataManager::Instance().Characters()) {
            auto unit = std::make_unique<game::PartyBattleUnit>(character.get());
            unit->SetSlotIndex(slot++);
            roster.AddPartyUnit(unit.get());
            party.push_back(std::move(unit));
        }
        const game::FormationRecord* formation = data->Get<game::FormationRecord>(formationId);
        ASSERT_NE(formation, nullptr);
        for (int place = 1; place <= 9; ++place) {
            const game::EnemyRecord* record = data->Get<game::EnemyRecord>(formation->GetSlotEnemy(place));
            if (record == nullptr)
                continue;
            auto status = std::make_unique<game::BattleUnitStatus>();
            status->InitFromMaster(*record);
            auto unit = std::make_unique<game::EnemyBattleUnit>(record, std::move(status));
            unit->SetSlotIndex(place);
            roster.AddEnemyUnit(unit.get());
            foes.push_back(std::move(unit));
        }
    }

    std::vector<std::unique_ptr<game::PartyBattleUnit>> party;
    std::vector<std::unique_ptr<game::EnemyBattleUnit>> foes;
};

}  // namespace battle_test
