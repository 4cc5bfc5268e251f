#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/LevelCurve.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/owned/ProgressionRules.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/CharacterRoster.h"
#include "game/state/party/PartyRules.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"

namespace membership_test {

using game::CharacterScriptHelper;
using game::EventCommands;
using game::OwnedCharacter;
using game::UserDataManager;

// The sample data with what the party commands need to show levels and equipment: every character starts
// from experience 0 (level 1) on level group 1, experience is not capped below the level table, four more
// characters (copiedNumbers: 12, 15, 17 and 33, on Brann's job, in place of the sample's own hirelings), an
// empty item (sub-kind 2) and the low-HP rule.
class PartyMembershipTest : public CopiedDataTest {
protected:
    static constexpr std::int32_t kSword = 11;
    static constexpr std::int32_t kEmptyItem = 18;
    static constexpr std::int32_t kFirstHireling = 13;
    static constexpr std::int32_t kLastHireling = 33;

    void SetUp() override {
        RewriteCharacters();
        std::string growth = "id,int01,int02,int03,int04\n1,1,1,0,1\n2,2,2,0,1\n3,3,3,0,1\n4,4,4,0,1\n";
        for (std::size_t i = 0; i < copiedNumbers.size(); ++i)
            growth += std::to_string(5 + i) + "," + std::to_string(copiedNumbers[i]) + ",2,0,1\n";
        WriteTable("table21", growth);
        Replace("game_constant", "4,MaxLevel,99,0", "4,MaxLevel,9999999,0");
        Append("game_constant", "42,LowHpDivisor,4,0\n");
        Append("content", "18,equip.empty,,,0,2,9\n");
        // The empty item fits the hands (slot flags 1, its int 7), as the sword does.
        std::string emptyRow = "9,1,2,0,0,0,0,1";
        for (int i = 0; i < 32; ++i)
            emptyRow += ",0";
        Append("equipment", emptyRow + ",equip.empty\n");
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(data->IsLoaded()) << data->LoadError();
        UserDataManager::Instance().Clear();
        game::EventCommandData tables;
        tables.LevelBonusTable[1] = 3;   // Brann
        tables.LevelBonusTable[2] = -5;  // Cela
        EventCommands::SetData(tables);
    }

    void Replace(const std::string& table, const std::string& from, const std::string& to) {
        const auto path = copy.root() / "master" / (table + ".csv");
        std::string text = master_test::ReadFile(path);
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        master_test::WriteFile(path, text);
    }
    // Column 4 (the experience a character starts with) becomes 0; Brann's row is copied for copiedNumbers.
    void RewriteCharacters() {
        const auto path = copy.root() / "master" / "character.csv";
        std::istringstream in(master_test::ReadFile(path));
        std::string line, out, brann;
        std::getline(in, line);
        out = line + "\n";
        while (std::getline(in, line)) {
            if (line.empty())
                continue;
            std::vector<std::string> cells;
            std::stringstream cellsIn(line);
            for (std::string cell; std::getline(cellsIn, cell, ',');)
                cells.push_back(cell);
            // The sample's hirelings (numbers 13 to 33) are left out: a test copies Brann's row for each
            // number it needs, and the others stay without a record.
            const std::int32_t id = std::stoi(cells[0]);
            if (id >= kFirstHireling && id <= kLastHireling)
                continue;
            cells[4] = "0";
            std::string row;
            for (std::size_t i = 0; i < cells.size(); ++i)
                row += (i == 0 ? "" : ",") + cells[i];
            out += row + "\n";
            if (cells[0] == "2")
                brann = row.substr(row.find(','));
        }
        for (const std::int32_t number : copiedNumbers)
            out += std::to_string(number) + brann + "\n";
        master_test::WriteFile(path, out);
    }

    // The stored character with the number; null when none.
    static OwnedCharacter* Owned(std::int32_t number) {
        const auto id = CharacterScriptHelper::FindInstanceId(number);
        return id ? game::CharacterLookup::Find(*id) : nullptr;
    }
    static std::int32_t Level(std::int32_t number) {
        const OwnedCharacter* character = Owned(number);
        return character == nullptr ? 0 : character->GetParameters()->GetLevel();
    }
    // Gives the owned character the experience of the level and lets the growth rules set it.
    static void SetLevel(std::int32_t number, std::int32_t level) {
        OwnedCharacter copy(*Owned(number));
        copy.SetBonus(game::LevelCurve::GetThresholdOfLevel(1, level, game::LevelCurve::kMainCurve));
        game::CharacterRoster::StoreCharacter(game::ProgressionRules::LevelUp(copy, 0));
        ASSERT_EQ(Level(number), level);
    }
    // Ada joined in the first place, front row, at the level.
    static void AdaLeads(std::int32_t level) {
        CharacterScriptHelper::EnsureCharacter(1);
        CharacterScriptHelper::JoinParty(1, 0, 1);
        SetLevel(1, level);
    }
    // The place of the active formation holding the character, and that place's row; (-1, 0) for none.
    static std::pair<std::int32_t, std::int32_t> PlaceOf(std::int32_t number) {
        const OwnedCharacter* character = Owned(number);
        const auto& formation = UserDataManager::Instance().Formation();
        for (std::size_t place = 0; character != nullptr && place < formation.size(); ++place) {
            if (formation[place]->GetCharacterId() == character->GetId())
                return {static_cast<std::int32_t>(place), formation[place]->GetPlacement()};
        }
        return {-1, 0};
    }
    static std::int32_t RememberedRows() {
        return game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VInt,
                                                     EventCommands::kRememberedRowIndex);
    }
    static void SetRememberedRows(std::int32_t bits) {
        game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VInt,
                                              EventCommands::kRememberedRowIndex, bits);
    }
    // Copies of the item in the item list.
    static std::int32_t Held(std::int32_t itemId) {
        for (const auto& item : UserDataManager::Instance().StoredItemsA()) {
            if (item.ItemId == itemId)
                return item.Count;
        }
        return 0;
    }
    // The owned character wears the item (a copy of its own, not counted in the item list) in the slot.
    void Wear(std::int32_t number, std::int32_t slot, std::int32_t itemId) {
        Owned(number)->SetEquipment(
            slot, game::PartyRules::CreateOwnedItem(data->Get<game::ContentRecord>(itemId), 1));
    }
    // Runs a command of the large table by name.
    std::int32_t Run(const std::string& name) { return EventCommands::Table().at(name)(context); }

    game::EventScriptContext context;
    // The characters made from Brann's row (with a growth row each); a fixture may name more before SetUp.
    std::vector<std::int32_t> copiedNumbers{12, 15, 17, 33};
};

}  // namespace membership_test
