#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/core/JsonDictionary.h"
#include "game/core/JsonList.h"
#include "game/data/hooks/CharacterListProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/owned/StatusSaveBlock.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/CharacterLearning.h"
#include "game/state/party/PartyOperationsTestSupport.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::CharacterCreation;
using game::CharacterEquipment;
using game::CharacterLearning;
using game::OwnedCharacter;
using game::UserDataManager;
using party_test::Line;
using party_test::RecordingRules;
using Ids = std::vector<std::int32_t>;

// Abilities added for these tests (int 5 the command that lists them, int 6 the trait code, int 8 the cost).
enum Ability : int {
    Ember = 31,      // listed under Magic, cost 3
    Frost = 32,      // listed under Magic, cost 5
    Lullaby = 33,    // listed under Songs
    TwoBlades = 34,  // the two-weapon trait, cost 5, listed nowhere
    Untaught = 35,   // no item teaches it
    Missing = 99,    // no record
};
// The ability items (kind 4) that teach them; EmberToo teaches Ember as well, after EmberBook.
enum AbilityItem : int {
    EmberBook = 51,
    FrostBook = 52,
    LullabyBook = 53,
    TwoBladesBook = 54,
    EmberToo = 55
};
// Commands added: two that list abilities and one that none names.
enum CreationCommand : int { Magic = 40, Songs = 41, Fight = 42 };
// Weapons: the empty hand, two swords for either hand (SwordA adds 40 to the maximum HP), and one for the
// primary hand only.
enum Weapon : int { EmptyHand = 101, SwordA = 104, SwordB = 105, PrimarySword = 106 };

constexpr int kAda = 1;
constexpr int kBrann = 2;
constexpr int kCela = 3;

// Variant rules that draw starting learn values and hand held ability items to new characters.
class LearningRules final : public game::VariantRules {
public:
    LearningRules(bool draws, bool syncs) : draws_(draws), syncs_(syncs) {}
    std::int32_t VariantId() const override { return 0; }
    bool UsesInitialLearnValue() const override { return draws_; }
    bool SyncsHeldAbilityItems() const override { return syncs_; }

private:
    bool draws_;
    bool syncs_;
};

using party_test::LearnLimit;

// The sample data with abilities that commands list and one that gives the two-weapon trait, their items,
// Ada's learn set (Ember, TwoBlades), Ada's record listing Magic among her commands, a growth row for Ada's
// job (level group 1), weapons for the hands and Cela's record starting her with SwordA in hand 1 (and an
// item no record has in slot 3).
class CharacterCreationTest : public PartyDataTest {
protected:
    void SetUp() override {
        std::string abilities = Read("ability");
        const auto ability = [&](int id, int listedUnder, int trait, int cost) {
            // A listed ability has int 3 1 and the kind (int 4) its command's link row names: the command's
            // id.
            abilities +=
                Line<game::AbilityRecord>(
                    {{0, id}, {3, listedUnder != 0 ? 1 : 0}, {4, listedUnder}, {6, trait}, {8, cost}},
                    {{0, "ability.test"}}) +
                "\n";
        };
        ability(Ember, Magic, 0, 3);
        ability(Frost, Magic, 0, 5);
        ability(Lullaby, Songs, 0, 2);
        ability(TwoBlades, 0, OwnedCharacter::kTwoWeaponTrait, 5);
        ability(Untaught, Magic, 0, 1);
        WriteTable("ability", abilities);

        std::string content = Read("content");
        const auto item = [&](int id, int kind, int target) {
            content +=
                Line<game::ContentRecord>({{0, id}, {2, kind}, {3, target}}, {{0, "k"}, {2, "k.d"}}) + "\n";
        };
        item(EmberBook, 4, Ember);
        item(FrostBook, 4, Frost);
        item(LullabyBook, 4, Lullaby);
        item(TwoBladesBook, 4, TwoBlades);
        item(EmberToo, 4, Ember);
        std::string weapons = Read("equipment");
        const auto weapon = [&](int id, int slots, int subKind, int maxHpBonus = 0) {
            weapons +=
                Line<game::EquipmentRecord>({{0, id}, {2, subKind}, {6, 4}, {7, slots}, {32, maxHpBonus}}) +
                "\n";
            item(id, 2, id);
        };
        weapon(EmptyHand, 1, 2);
        weapon(SwordA, 1, 0, 40);
        weapon(SwordB, 1, 0);
        weapon(PrimarySword, 4, 0);
        WriteTable("content", content);
        WriteTable("equipment", weapons);
        WriteTable("slot_flags", Read("slot_flags") + "4,1,0,0,0,0,0\n");

        std::string commands = Read("command");
        for (int id : {Magic, Songs, Fight})
            commands += Line<game::CommandRecord>({{0, id}, {1, 99}, {7, id}}, {{0, "command.test"}}) + "\n";
        WriteTable("command", commands);
        // Each test command's link row (its int 7 its id) lists the abilities of the kind that is its id.
        WriteTable("table80", Read("table80") + "90,40,40,0,0\n91,41,41,0,0\n92,42,42,0,0\n");
        WriteTable("table32", "id,int01,int02\n1,1,31\n2,1,34\n");
        WriteTable("table21", "id,int01,int02,int03,int04\n1,1,1,0,1\n");
        std::string characters = WithCell(Read("character"), kAda, "int33", Magic);
        characters = WithCell(characters, kCela, "int39", SwordA);
        characters = WithCell(characters, kCela, "int41", 999);
        WriteTable("character", characters);
        // The item count cap the party's rules give starting equipment under, as the sample has it.
        Load({{"MaxItemCount", 99}});
        store().Clear();
    }

    std::string Read(const std::string& table) const {
        return master_test::ReadFile(copy.root() / "master" / (table + ".csv"));
    }
    // The table text with one cell of the row with the id replaced, the column found by its header name.
    static std::string WithCell(const std::string& text, int rowId, const std::string& column, int value) {
        std::istringstream in(text);
        std::string line;
        std::string out;
        std::size_t index = 0;
        bool header = true;
        while (std::getline(in, line)) {
            std::vector<std::string> fields;
            std::stringstream cells(line);
            for (std::string cell; std::getline(cells, cell, ',');)
                fields.push_back(cell);
            if (header) {
                index = static_cast<std::size_t>(std::find(fields.begin(), fields.end(), column) -
                                                 fields.begin());
                header = false;
            } else if (!fields.empty() && fields[0] == std::to_string(rowId) && index < fields.size()) {
                fields[index] = std::to_string(value);
            }
            for (std::size_t i = 0; i < fields.size(); ++i)
                out += (i == 0 ? "" : ",") + fields[i];
            out += "\n";
        }
        return out;
    }

    static UserDataManager& store() { return UserDataManager::Instance(); }
    OwnedCharacter& Create(int recordId) {
        CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(recordId), "Hero");
        return *store().Characters().back();
    }
    // The ability id of each learn entry, and the value of each.
    static Ids Abilities(const OwnedCharacter& character) {
        Ids ids;
        for (const auto& entry : character.Pairs())
            ids.push_back(entry->GetData().FirstId);
        return ids;
    }
    static Ids Values(const OwnedCharacter& character) {
        Ids values;
        for (const auto& entry : character.Pairs())
            values.push_back(entry->GetValue());
        return values;
    }
    // CreationCommand id -> the ability id of each place of its list (0 for an empty place).
    static std::vector<std::pair<int, Ids>> Listed(const OwnedCharacter& character) {
        std::vector<std::pair<int, Ids>> listed;
        for (const auto& [command, entries] : character.PairGroups()) {
            Ids ids;
            for (const auto& entry : entries)
                ids.push_back(entry == nullptr ? 0 : entry->GetData().FirstId);
            listed.emplace_back(command->GetId(), ids);
        }
        return listed;
    }
    const game::MasterRecord* CommandRecord(int id) const { return data->Get<game::CommandRecord>(id); }
    std::shared_ptr<game::IdPairRecord> Entry(int abilityId, int itemId) const {
        return std::make_shared<game::IdPairRecord>(game::RecordLookup::Find<game::AbilityRecord>(abilityId),
                                                    game::RecordLookup::Find<game::ContentRecord>(itemId), 0);
    }
    std::size_t Errors() { return console().Count(eng::LogType::Error); }

    // The save text of a character of Brann's record (hand kind 2, 95 HP at most) wearing the saved items
    // (slot -> saved item text) with the saved current HP.
    std::string Saved(int id, bool active, const std::map<int, std::string>& equipment, int hp = 50) const {
        OwnedCharacter character;
        character.SetId(id);
        character.SetActive(active);
        character.SetCharacterRecord(data->Get<game::CharacterRecord>(kBrann), true);
        character.SetProgressId(2);
        game::CharacterSaveBlock block = *eng::Json::FromJson<game::CharacterSaveBlock>(character.ToJson());
        game::StatusSaveBlock status = *eng::Json::FromJson<game::StatusSaveBlock>(block.ParametersJson);
        status.CurrentHp = hp;
        block.ParametersJson = eng::Json::ToJson(status);
        block.EquipmentJson = game::JsonDictionary<std::int32_t, std::string>::ToText(equipment);
        return eng::Json::ToJson(block);
    }
    static std::string Worn(int itemId) { return eng::Json::ToJson(game::OwnedItemData{itemId, 1}); }
    static int In(const OwnedCharacter& who, int slot) {
        const auto found = who.Equipment().find(slot);
        return found == who.Equipment().end() ? 0 : found->second->GetId();
    }
    // The slots the store marks the character as holding the item in.
    static Ids Marks(int itemId, int characterId) {
        for (const auto& item : store().GetItemsA()) {
            if (item->GetId() != itemId)
                continue;
            const auto found = item->GetIdLists().find(characterId);
            return found == item->GetIdLists().end() ? Ids{} : found->second;
        }
        return {};
    }
};

// --- creation -------------------------------------------------------------------------------------------

TEST_F(CharacterCreationTest, ANewCharacterStartsAtTheLevelItsGrowthRowAndCappedValueReach) {
    // Ada's growth row names level group 1; her capped value 10 reaches level 2 there (threshold 10). Brann
    // has no growth row: group 0 has no levels and the fallback level 1 applies.
    const OwnedCharacter& ada = Create(kAda);
    const OwnedCharacter& brann = Create(kBrann);
    EXPECT_EQ(ada.GetParameters()->GetPermanentBonus(game::ParameterKind::Level), 2);
    EXPECT_EQ(ada.GetParameters()->GetEffectiveValue(game::ParameterKind::Level), 2);
    EXPECT_EQ(brann.GetParameters()->GetPermanentBonus(game::ParameterKind::Level), 1);
}

TEST_F(CharacterCreationTest, ANewCharacterTakesItsStartingEquipmentIntoTheInventoryAndWearsIt) {
    store().StoredItemsA() = {{SwordA, 1}};
    const OwnedCharacter& cela = Create(kCela);
    EXPECT_EQ(store().StoredItemsA(), (std::vector<game::OwnedItemData>{{SwordA, 2}}))
        << "one copy more; nothing for the item without a record";
    EXPECT_EQ(In(cela, 1), SwordA);
    EXPECT_FALSE(cela.Equipment().contains(3));
    EXPECT_EQ(Marks(SwordA, cela.GetId()), Ids{1});
    EXPECT_EQ(cela.GetParameters()->GetEffectiveValue(game::ParameterKind::MaxHp), 85 + 40);
}

TEST_F(CharacterCreationTest, StartingEquipmentJoinsTheInventoryUnderThePartysItemCap) {
    store().StoredItemsA() = {{SwordA, 99}};
    const OwnedCharacter& cela = Create(kCela);
    EXPECT_EQ(store().StoredItemsA(), (std::vector<game::OwnedItemData>{{SwordA, 99}})) << "held at the cap";
    EXPECT_EQ(In(cela, 1), SwordA);
}

TEST_F(CharacterCreationTest, StartingLearnValuesComeFromTheLevelTableWhenTheRulesAskForThem) {
    struct Case {
        bool draws;
        Ids values;
        Ids entryItems;
    };
    // Ember costs 3 and TwoBlades 5: drawn, their values are the thresholds of levels 3 and 5 (44 and 208).
    // Only values at or above the limit of 100 put their items among the entry item ids.
    const Case cases[] = {{false, {0, 0}, {}}, {true, {44, 208}, {TwoBladesBook}}};
    game::ServiceHub::Instance().InstallProvider(std::make_shared<LearnLimit>(100));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws ? "drawn" : "not drawn");
        store().Clear();
        game::ServiceHub::Instance().SetVariantRules(std::make_shared<LearningRules>(c.draws, false));
        const OwnedCharacter& ada = Create(kAda);
        EXPECT_EQ(Abilities(ada), (Ids{Ember, TwoBlades}));
        EXPECT_EQ(Values(ada), c.values);
        EXPECT_EQ(ada.IdListA(), c.entryItems);
    }
    EXPECT_EQ(game::GameRules::LookupPairValue(8, 101), 280)
        << "the first row of that level on the job curve";
    EXPECT_EQ(game::GameRules::LookupPairValue(100, 1), 0) << "no such level";
}

TEST_F(CharacterCreationTest, HpEndsFullAfterTheStartingEquipmentOnlyWhenTheRecordsInt8Is0) {
    // Cela starts with SwordA (+40 maximum HP). Int 8 is also her base maximum HP: while it is set, HP stays
    // as the record alone filled it; at 0 HP and MP are filled again once the equipment is on.
    struct Case {
        int int8;
        int hp;
        int maxHp;
    };
    for (const Case& c : {Case{85, 85, 125}, Case{0, 40, 40}}) {
        SCOPED_TRACE(c.int8);
        WriteTable("character", WithCell(Read("character"), kCela, "maxHp", c.int8));
        Load();
        store().Clear();
        store().StoredItemsA() = {{SwordA, 1}};
        const OwnedCharacter& cela = Create(kCela);
        ASSERT_EQ(In(cela, 1), SwordA);
        EXPECT_EQ(cela.GetParameters()->GetEffectiveValue(game::ParameterKind::MaxHp), c.maxHp);
        EXPECT_EQ(cela.GetParameters()->GetCurrentHp(), c.hp);
    }
}

TEST_F(CharacterCreationTest, ANewCharacterListsItsStartingAbilitiesUnderTheCommandsThatNameThem) {
    const OwnedCharacter& ada = Create(kAda);
    // Magic comes from Ada's record and lists Ember; TwoBlades is listed nowhere.
    EXPECT_EQ(Listed(ada), (std::vector<std::pair<int, Ids>>{{Magic, {Ember}}}));
    ASSERT_NE(CharacterLearning::AddLearnEntry(ada.GetId(), Frost), nullptr);
    EXPECT_EQ(Listed(ada), (std::vector<std::pair<int, Ids>>{{Magic, {Ember, Frost}}}));
}

TEST_F(CharacterCreationTest, HeldAbilityItemsReachEveryCharacterWhenTheRulesAskForIt) {
    OwnedCharacter& ada = Create(kAda);
    store().HeldAbilityItemIds() = {EmberToo, FrostBook, 77};
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<LearningRules>(false, true));
    const std::size_t before = Errors();
    OwnedCharacter& brann = Create(kBrann);
    // Ada's Ember entry carries EmberBook, not the held EmberToo: learning Ember again is refused (one error
    // line per character that knows Ember); Frost is new to both. Item 77 has no record and is skipped.
    EXPECT_EQ(Abilities(ada), (Ids{Ember, TwoBlades, Frost}));
    EXPECT_EQ(Abilities(brann), (Ids{Ember, Frost}));
    EXPECT_EQ(brann.IdListA(), (Ids{EmberBook, FrostBook})) << "Ember's first item, not the held one";
    EXPECT_EQ(Errors() - before, 1u);

    // Without held items nothing happens; a character that holds every item's entry learns nothing.
    store().HeldAbilityItemIds().clear();
    CharacterLearning::SyncHeldAbilityItems();
    store().HeldAbilityItemIds() = {FrostBook};
    CharacterLearning::SyncHeldAbilityItems();
    EXPECT_EQ(Abilities(brann), (Ids{Ember, Frost}));
    EXPECT_EQ(Errors() - before, 1u);
}

// --- learn entries and command entries ------------------------------------------------------------------

TEST_F(CharacterCreationTest, AddLearnEntryTeachesAnAbilityOnceWithItsFirstItem) {
    OwnedCharacter& brann = Create(kBrann);
    store().KnownAbilityIds().clear();
    const auto entry = CharacterLearning::AddLearnEntry(brann.GetId(), Ember);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetData().SecondId, EmberBook);
    EXPECT_EQ(entry->GetValue(), 0);
    EXPECT_EQ(brann.Pairs().back(), entry) << "the character's own entry";
    EXPECT_EQ(brann.IdListA(), Ids{EmberBook});
    EXPECT_EQ(store().KnownAbilityIds(), Ids{Ember});

    struct Case {
        const char* what;
        int characterId;
        int abilityId;
    };
    const Case refused[] = {
        {"no such character", 9, Frost},
        {"learned already", brann.GetId(), Ember},
        {"no ability record", brann.GetId(), Missing},
        {"no item teaches it", brann.GetId(), Untaught},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        const std::size_t before = Errors();
        EXPECT_EQ(CharacterLearning::AddLearnEntry(c.characterId, c.abilityId), nullptr);
        EXPECT_EQ(Errors() - before, 1u);
        EXPECT_EQ(Abilities(brann), Ids{Ember});
        EXPECT_EQ(brann.IdListA(), Ids{EmberBook});
        EXPECT_EQ(store().KnownAbilityIds(), Ids{Ember});
    }
}

// --- the two-weapon trait -------------------------------------------------------------------------------

TEST_F(CharacterCreationTest, TheTwoWeaponTraitLetsEachHandKeepAWeapon) {
    store().StoredItemsA() = {{EmptyHand, 1}, {SwordA, 1}, {SwordB, 1}, {PrimarySword, 1}};
    OwnedCharacter& brann = Create(kBrann);  // hand kind 2
    const auto owned = [](int id) {
        for (const auto& item : UserDataManager::Instance().GetItemsA())
            if (item->GetId() == id)
                return item;
        return std::shared_ptr<game::OwnedItem>();
    };
    const auto in = [&brann](int slot) {
        const auto found = brann.Equipment().find(slot);
        return found == brann.Equipment().end() ? 0 : found->second->GetId();
    };
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<game::IdPairRecord>> entries;
        int hand1;
        int hand2;
    };
    const Case cases[] = {
        {"without the trait the second weapon empties hand 1", {Entry(Ember, EmberBook)}, EmptyHand, SwordB},
        {"an entry without its ability gives no trait", {Entry(Missing, 0)}, EmptyHand, SwordB},
        {"with the trait both hands keep a weapon",
         {Entry(Ember, EmberBook), Entry(TwoBlades, TwoBladesBook)},
         SwordA,
         SwordB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        brann.Pairs() = c.entries;
        CharacterEquipment::EquipById(brann.GetId(), 1, owned(SwordA), false, true);
        CharacterEquipment::EquipById(brann.GetId(), 2, owned(SwordB), false, true);
        EXPECT_EQ(in(1), c.hand1);
        EXPECT_EQ(in(2), c.hand2);
        EXPECT_EQ(CharacterEquipment::HasTwoWeaponTrait(brann), c.hand1 == SwordA);
    }
    // The trait also opens the other hand to a weapon made for the primary hand (Brann's primary hand is 2).
    CharacterEquipment::EquipById(brann.GetId(), 1, owned(PrimarySword), false, true);
    EXPECT_EQ(in(1), PrimarySword);
    brann.Pairs().clear();
    CharacterEquipment::EquipById(brann.GetId(), 1, owned(SwordA), false, true);
    CharacterEquipment::EquipById(brann.GetId(), 1, owned(PrimarySword), false, true);
    EXPECT_EQ(in(1), SwordA) << "without the trait the primary-hand weapon stays out of hand 1";
}

// --- restore: the saved equipment against the inventory -------------------------------------------------

TEST_F(CharacterCreationTest, ARestoredItemStaysOnOnlyWhileTheInventoryHasACopyForIt) {
    struct Case {
        const char* what;
        int owned;  // copies of SwordA in the store's list A (0: not listed)
        int worn;   // holder marks other characters put on SwordA before
        bool active;
        bool saveFlag;
        int saved;   // the item the save holds in hand 1
        int expect;  // what hand 1 holds after the restore
    };
    const Case cases[] = {
        {"a free copy stays on", 1, 0, true, false, SwordA, SwordA},
        {"no free copy: an active character gets the empty item", 1, 1, true, false, SwordA, EmptyHand},
        {"no free copy: an idle character keeps it", 1, 1, false, false, SwordA, SwordA},
        {"not owned: an active character gets the empty item", 0, 0, true, false, SwordA, EmptyHand},
        {"not owned: an idle character wears a copy of its own", 0, 0, false, false, SwordA, SwordA},
        {"no item record: an active character gets the empty item", 1, 0, true, false, 999, EmptyHand},
        {"save flag, not owned: the empty item even when idle", 0, 0, false, true, SwordA, EmptyHand},
        {"save flag, every copy worn: the empty item even when idle", 1, 1, false, true, SwordA, EmptyHand},
        {"save flag, a free copy: an idle character keeps it", 2, 1, false, true, SwordA, SwordA},
        {"save flag, a free copy: an active character keeps it", 2, 1, true, true, SwordA, SwordA},
        {"save flag, more worn than owned: only an active character loses it", 1, 2, false, true, SwordA,
         SwordA},
        {"save flag, more worn than owned: an active character", 1, 2, true, true, SwordA, EmptyHand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().Clear();
        store().StoredItemsA() = {{EmptyHand, 1}};
        if (c.owned > 0)
            store().StoredItemsA().push_back({SwordA, c.owned});
        for (int other = 0; other < c.worn; ++other)
            store().StoredItemsA().Mark(SwordA, 50 + other, 1);

        CharacterCreation::RestoreFromJson(Saved(7, c.active, {{1, Worn(c.saved)}}), c.saveFlag);
        ASSERT_EQ(store().Characters().size(), 1u);
        const OwnedCharacter& restored = *store().Characters().back();
        EXPECT_EQ(In(restored, 1), c.expect);
        EXPECT_EQ(Marks(c.expect, 7), c.active ? Ids{1} : Ids{}) << "only an active character takes a copy";
        EXPECT_EQ(restored.GetParameters()->GetCurrentHp(), 50);
    }
}

TEST_F(CharacterCreationTest, ASlotTheRestoreCannotFillStaysEmptyWithAnErrorLine) {
    struct Case {
        const char* what;
        bool active;
        std::string hand1;
    };
    const Case cases[] = {
        {"no empty item to stand in for an item without a free copy", true, Worn(SwordA)},
        {"an idle character's item without a record", false, Worn(999)},
        {"an entry that does not read", true, "{\"ItemId\":"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().Clear();
        store().StoredItemsA() = {{SwordB, 1}};
        const std::size_t before = Errors();
        CharacterCreation::RestoreFromJson(Saved(7, c.active, {{1, c.hand1}, {2, Worn(SwordB)}}), false);
        ASSERT_EQ(store().Characters().size(), 1u);
        const OwnedCharacter& restored = *store().Characters().back();
        EXPECT_EQ(In(restored, 1), 0);
        EXPECT_EQ(In(restored, 2), SwordB) << "the other slots are restored";
        EXPECT_EQ(Errors() - before, 1u);
    }
}

TEST_F(CharacterCreationTest, TheSavedHpIsHeldToTheMaximumTheRepairedEquipmentGives) {
    // Saved with 130 HP while SwordA raised the maximum to 135; without a copy of SwordA the maximum is 95.
    struct Case {
        int owned;
        int hand1;
        int hp;
    };
    for (const Case& c : {Case{1, SwordA, 130}, Case{0, EmptyHand, 95}}) {
        SCOPED_TRACE(c.owned);
        store().Clear();
        store().StoredItemsA() = {{EmptyHand, 1}, {SwordA, c.owned}};
        CharacterCreation::RestoreFromJson(Saved(7, true, {{1, Worn(SwordA)}}, 130), false);
        const OwnedCharacter& restored = *store().Characters().back();
        EXPECT_EQ(In(restored, 1), c.hand1);
        EXPECT_EQ(restored.GetParameters()->GetCurrentHp(), c.hp);
        EXPECT_LE(restored.GetParameters()->GetCurrentHp(),
                  restored.GetParameters()->GetEffectiveValue(game::ParameterKind::MaxHp));
    }
}

// --- restore: what does not read -----------------------------------------------------------------------

TEST_F(CharacterCreationTest, ACharacterWhoseTextOrRecordIsUnusableIsLeftOutWithOneErrorLine) {
    std::string noRecord = Saved(7, true, {});
    const std::string brannId = "\"CharacterId\":" + std::to_string(kBrann) + ",";
    ASSERT_NE(noRecord.find(brannId), std::string::npos);
    noRecord.replace(noRecord.find(brannId), brannId.size(), "\"CharacterId\":77,");
    for (const std::string& text : {std::string("not json"), std::string(), noRecord}) {
        SCOPED_TRACE(text);
        const std::size_t before = Errors();
        CharacterCreation::RestoreFromJson(text, false);
        EXPECT_TRUE(store().Characters().empty());
        EXPECT_EQ(Errors() - before, 1u);
    }
}

TEST_F(CharacterCreationTest, UnreadableLearnEntriesAreLeftOutAndUnreadableCommandEntriesKeepTheirPlace) {
    using Texts = game::JsonList<std::string>;
    const auto entry = [](int ability, int item, int value) {
        return eng::Json::ToJson(game::IdPairRecordData{ability, item, value});
    };
    game::CharacterSaveBlock block = *eng::Json::FromJson<game::CharacterSaveBlock>(Saved(7, true, {}));
    block.PairListJson =
        Texts::ToText({entry(Ember, EmberBook, 4), "{\"FirstId\":", entry(Frost, FrostBook, 0)});
    block.PairGroupsJson = game::JsonDictionary<std::int32_t, std::string>::ToText(
        {{Magic, Texts::ToText({entry(Frost, FrostBook, 0), "not an entry", entry(Ember, EmberBook, 4)})}});
    store().KnownAbilityIds() = {Frost};

    const std::size_t before = Errors();
    CharacterCreation::RestoreFromJson(eng::Json::ToJson(block), false);
    ASSERT_EQ(store().Characters().size(), 1u);
    const OwnedCharacter& restored = *store().Characters().back();
    ASSERT_EQ(std::count(restored.Pairs().begin(), restored.Pairs().end(), nullptr), 0)
        << "the unreadable entry is skipped, not kept empty";
    EXPECT_EQ(Abilities(restored), (Ids{Ember, Frost}));
    EXPECT_EQ(Values(restored), (Ids{4, 0}));
    EXPECT_EQ(Errors() - before, 1u) << "one line for the unreadable learn entry, none for the command entry";
    EXPECT_EQ(store().KnownAbilityIds(), (Ids{Frost, Ember}));
    EXPECT_EQ(Listed(restored), (std::vector<std::pair<int, Ids>>{{Magic, {Frost, 0, Ember}}}));
}

TEST_F(CharacterCreationTest, UnreadableSlotTablesAndProgressEntriesAreErrorLinesNamingTheCharacter) {
    using Texts = game::JsonList<std::string>;
    game::CharacterSaveBlock block = *eng::Json::FromJson<game::CharacterSaveBlock>(Saved(7, true, {}));
    const std::vector<std::string> tables = Texts::FromText(block.SlotTablesJson);
    ASSERT_FALSE(tables.empty());
    block.SlotTablesJson = Texts::ToText({"{\"Key\":", tables[0]});
    block.ProgressEntriesJson = Texts::ToText({eng::Json::ToJson(game::ProgressEntryData{}), ""});

    const std::size_t before = Errors();
    CharacterCreation::RestoreFromJson(eng::Json::ToJson(block), false);
    ASSERT_EQ(store().Characters().size(), 1u);
    const OwnedCharacter& restored = *store().Characters().back();
    EXPECT_EQ(restored.SlotTables().size(), 1u) << "the readable table stays";
    EXPECT_EQ(restored.ProgressEntries().size(), 1u) << "the readable entry stays";
    EXPECT_EQ(Errors() - before, 2u);
    EXPECT_EQ(console().Count(eng::LogType::Error, "Saved character 7: one of its slot tables does not read"),
              1u);
    EXPECT_EQ(
        console().Count(eng::LogType::Error, "Saved character 7: one of its progress entries does not read"),
        1u);
}

TEST_F(CharacterCreationTest, RestoredCharactersShareTheCopiesInSavedOrder) {
    store().StoredItemsA() = {{EmptyHand, 2}, {SwordA, 1}};
    CharacterCreation::RestoreFromJson(Saved(1, true, {{1, Worn(SwordA)}, {2, Worn(EmptyHand)}}), false);
    CharacterCreation::RestoreFromJson(Saved(2, true, {{1, Worn(SwordA)}}), false);
    EXPECT_EQ(In(*store().Characters()[0], 1), SwordA);
    EXPECT_EQ(In(*store().Characters()[1], 1), EmptyHand) << "the one copy went to the first";
    EXPECT_EQ(Marks(SwordA, 1), Ids{1});
    EXPECT_EQ(Marks(EmptyHand, 1), Ids{2});
    EXPECT_EQ(Marks(EmptyHand, 2), Ids{1});
}

// --- the hooks ------------------------------------------------------------------------------------------

class CharacterCreationHooksTest : public party_test::PartyOperationsTest {};

TEST_F(CharacterCreationHooksTest, ANewCharacterGetsItsGrantedCommandsLearnEntriesAndJobThroughTheHooks) {
    RecordingRules& heard = InstallRules();
    UserDataManager::Instance().KnownJobs().push_back(data->Get<game::Table23Record>(1));
    OwnedCharacter& ada = Create(1);
    // Granted: 21 (mode 2, ordinary edition), 23 (no grant row), 24 (mode 1); then the job's 1 and 2.
    EXPECT_EQ(CommandIds(ada), (Ids{11, 12, 10, 4, 21, 23, 24, 1, 2}));
    EXPECT_EQ(LearnEntries(ada), (std::vector<std::pair<int, int>>{{1, 21}, {0, 0}}))
        << "each starting ability with its first ability item; a missing ability gives an empty entry";
    EXPECT_EQ(ada.IdListA(), Ids{21});
    EXPECT_EQ(UserDataManager::Instance().KnownAbilityIds(), (Ids{1, 99}));
    EXPECT_EQ(heard.log, (Log{"learned 1 2", "job-changed 1 1", "job-set 1 1", "changed 1", "created 1"}));

    // Dorn's job 4 grants 7, 8 and 9; its int 3 (9) names the command item 35.
    OwnedCharacter& dorn = Create(4);
    EXPECT_EQ(dorn.IdListD(), Ids{35});
    EXPECT_EQ(CommandIds(dorn), (Ids{11, 13, 10, 4, 21, 23, 24, 7, 8, 9}));

    // A learn value below the rules' threshold keeps the item out of the entry item ids.
    game::ServiceHub::Instance().InstallProvider(std::make_shared<LearnLimit>(1));
    EXPECT_EQ(Create(1).IdListA(), Ids{});
}

TEST_F(CharacterCreationHooksTest, ARestoredCharacterHasItsGrantedCommandsRepairedAndTheHooksHearOfIt) {
    OwnedCharacter& ada = Create(1);
    const auto command = [this](int id) { return data->Get<game::CommandRecord>(id); };
    ada.LinkedRecords() = {command(22), command(25), command(1), command(22)};
    const std::string saved = ada.ToJson();
    UserDataManager::Instance().Characters().clear();
    RecordingRules& heard = InstallRules();

    CharacterCreation::RestoreFromJson(saved, false);
    ASSERT_EQ(UserDataManager::Instance().Characters().size(), 1u);
    const OwnedCharacter& restored = *UserDataManager::Instance().Characters()[0];
    // 21 and 24 apply and come once; the first 22 (mode 3) and 25 (mode 4) go; 23 has no row and stays out.
    EXPECT_EQ(CommandIds(restored), (Ids{1, 22, 21, 24}));
    EXPECT_EQ(heard.log, (Log{"job-set 1 1", "skills 1", "restored 1", "commands 1"}));
}

// --- the sample party -----------------------------------------------------------------------------------

class CharacterCreationSampleTest : public party_test::SamplePartyTest {};

TEST_F(CharacterCreationSampleTest, TheSampleCharactersAreCreatedFromTheirRecords) {
    CreateSampleParty();
    const auto& characters = UserDataManager::Instance().Characters();
    ASSERT_EQ(characters.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const game::OwnedCharacter& character = *characters[i];
        const game::CharacterRecord* record = data->Get<game::CharacterRecord>(i + 1);
        EXPECT_EQ(character.GetId(), i + 1) << "instance id = list size + 1";
        EXPECT_EQ(character.GetCharacterId(), i + 1);
        EXPECT_EQ(character.GetCharacterRecord(), record);
        EXPECT_TRUE(character.IsActive());
        EXPECT_EQ(character.GetProgressId(), record->GetProgressId()) << "the record's starting job";
        ASSERT_EQ(character.ProgressEntries().size(), 1u);
        EXPECT_EQ(character.ProgressEntries().front()->GetCounterA(), 1);
        ASSERT_NE(character.GetParameters(), nullptr);
        const game::PartyMemberStatus& status = *character.GetParameters();
        EXPECT_EQ(status.GetCurrentHp(), record->GetMaxHp()) << "starts at full HP";
        EXPECT_EQ(status.GetCurrentHp(), status.GetEffectiveValue(game::ParameterKind::MaxHp));
        EXPECT_EQ(status.GetCurrentMp(), record->GetMaxMp()) << "starts at full MP";
        EXPECT_EQ(status.GetCurrentMp(), status.GetEffectiveValue(game::ParameterKind::MaxMp));
    }
    // Without the message tables the default name is the empty text; a given name is kept as it is.
    EXPECT_EQ(characters[0]->GetName(), "Named");
    EXPECT_EQ(characters[1]->GetName(), "");

    // An inactive first character still counts towards the next instance id.
    characters[0]->SetActive(false);
    CharacterCreation::CreateFromMaster(Record(1), "Again");
    EXPECT_EQ(characters.back()->GetId(), 5);

    CharacterCreation::CreateFromMaster(nullptr, "x");
    EXPECT_EQ(characters.size(), 5u) << "a null record creates nothing";
}

}  // namespace
