#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "game/battle/core/BattleRules.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyTestSupport.h"

namespace formula_test {

// Battle rules whose answers a test sets.
class TestRules final : public game::BattleRules {
public:
    bool CheckOwner(const game::OwnedCharacter*) const override { return ownerChecked; }
    bool IsWeaponCommand(const game::MasterRecord*) const override { return weaponCommand; }
    bool AppliesWeaponSpecials(const game::MasterRecord*) const override { return weaponSpecials; }

    bool ownerChecked = false;
    bool weaponCommand = false;
    bool weaponSpecials = false;
};

// The first seed from 0 up whose draws, replayed by `draws` right after seeding, satisfy it; -1 when none
// of the first 100000 does.
inline int SeedWhere(const std::function<bool()>& draws) {
    for (int seed = 0; seed < 100000; ++seed) {
        eng::Random::InitState(seed);
        if (draws())
            return seed;
    }
    return -1;
}

}  // namespace formula_test

// Master data over the sample's copy with the game's rule data of the tests: the texts of the dice keys,
// the level prefix and the money-digit key, the command keys, the same-level key and the six effect keys,
// and the id sets (MP-critical weapons 40 and 41, MP-critical excluded command 8, row-exempt command 6,
// warded ability 70, listed effect 501, listed command 77). Builds items and characters
// whose records the fixture keeps.
class FormulaTest : public PartyDataTest {
protected:
    FormulaTest() {
        WriteTable("table02",
                   "id,text0\n"
                   "1,weapon.two_dice\n"
                   "2,weapon.three_dice\n"
                   "3,lv_\n"
                   "4,lv_gold\n"
                   "5,attack.percent\n"
                   "6,attack.critical\n"
                   "7,FlagOne\n"
                   "8,FlagTwo\n"
                   "9,ValueOne\n"
                   "10,ValueTwo\n"
                   "11,same.level\n"
                   "12,fx.cure\n"
                   "13,fx.random\n"
                   "14,fx.enemy\n"
                   "15,fx.combo\n"
                   "16,fx.strike\n"
                   "17,fx.none\n");
        WriteTable("table79",
                   "id,int01,int02,int03,int04\n"
                   "1,1,40,0,0\n"
                   "2,1,41,0,0\n"
                   "3,2,8,0,0\n"
                   "4,3,6,0,0\n"
                   "5,4,70,0,0\n"
                   "6,12,501,0,0\n"
                   "7,13,77,0,0\n");
        game::BattleSeams::Current().battleObject = [this] { return &rules; };
    }

    // A weapon: item record id (kind 2) and weapon record with the columns and text key given.
    std::shared_ptr<game::OwnedItem> Weapon(std::int32_t itemId, std::map<int, std::int32_t> weaponColumns,
                                            const std::string& key = "") {
        const game::ContentRecord* item =
            Keep(master_test::MakeRecord<game::ContentRecord>({{0, itemId}, {2, 2}}));
        const game::EquipmentRecord* weapon =
            Keep(master_test::MakeRecord<game::EquipmentRecord>(weaponColumns, {{0, key}}));
        return std::make_shared<game::OwnedItem>(item, weapon, 1, nullptr);
    }
    // An accessory (kind 3) of the item id.
    std::shared_ptr<game::OwnedItem> Accessory(std::int32_t itemId) {
        const game::ContentRecord* item =
            Keep(master_test::MakeRecord<game::ContentRecord>({{0, itemId}, {2, 3}}));
        const game::Table11Record* armour = Keep(master_test::MakeRecord<game::Table11Record>({{0, itemId}}));
        return std::make_shared<game::OwnedItem>(item, armour, 1, nullptr);
    }
    // A usable item (kind 1) of the item id with the use record's columns given.
    std::shared_ptr<game::OwnedItem> Item(std::int32_t itemId, std::map<int, std::int32_t> useColumns) {
        const game::ContentRecord* item =
            Keep(master_test::MakeRecord<game::ContentRecord>({{0, itemId}, {2, 1}}));
        const game::ItemRecord* use = Keep(master_test::MakeRecord<game::ItemRecord>(useColumns));
        return std::make_shared<game::OwnedItem>(item, use, 1);
    }
    // Dorn of the sample (45 MP), full.
    std::unique_ptr<game::OwnedCharacter> Character() {
        auto character = std::make_unique<game::OwnedCharacter>();
        character->SetCharacterRecord(data->Get<game::CharacterRecord>(4), true);
        return character;
    }

    template <class C>
    const C* Keep(std::unique_ptr<C> record) {
        const C* kept = record.get();
        records.push_back(std::move(record));
        return kept;
    }

    formula_test::TestRules rules;
    std::vector<std::unique_ptr<game::MasterRecord>> records;
};
