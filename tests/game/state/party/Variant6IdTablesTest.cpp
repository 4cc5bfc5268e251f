// Variant 6's id tables: mastering a kind's abilities at once, the excluded ids, which kinds may use a
// thing, the flag-gated id list, the parameter bonus keys and their mastery, the id and name sets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/IdArrayTable.h"
#include "game/state/party/IdExclusionFilter.h"
#include "game/state/party/IdListTable.h"
#include "game/state/party/IdPassThroughTable.h"
#include "game/state/party/IdPermissionTable.h"
#include "game/state/party/IdSetTable.h"
#include "game/state/party/NameSetTable.h"
#include "game/state/party/ParameterBonusTable.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/script/ScriptVariables.h"

namespace variant6_id_tables {

using game::OwnedCharacter;
using party_test::Line;

// This id serves as the content row, the equipment row and the worn thing in the usability test,
// so all three must change together.
constexpr int kRequiredThing = 317;
// Table 38 fixture rows: value 7 requires the ability of group row 901 (Mend, 5); group row 902 is of
// another kind and row 903 a membership of another kind, neither counts.
constexpr int kRequiringValue = 7;
constexpr int kTablesMend = 5;

// Each test builds a table directly and asks it about characters made by OfKind. The fixture rows
// give table 38 one valid path and two decoys. Script flags are the one thing the tests change
// outside their own objects.
class Variant6IdTablesTest : public PartyDataTest {
protected:
    void SetUp() override {
        // Rows have to be appended before Load runs, since Load is what reads the tables. Column 3
        // of the content row names the equipment row it stands for, here the same id.
        Append(
            "content",
            Line<game::ContentRecord>({{0, kRequiredThing}, {2, 2}, {3, kRequiredThing}}, {{0, "k"}}) + "\n");
        Append("equipment", Line<game::EquipmentRecord>({{0, kRequiredThing}, {6, 4}, {7, 3}}) + "\n");
        // Membership rows hold their kind in column 1, the value in column 2 and a group row in
        // column 5; group rows hold their kind in column 2 and the ability in column 3. Row 900
        // leads to 901 and passes both kind checks. Row 904 is a valid membership with a group of
        // kind 3, and 903 is a membership of kind 1 with a valid group, so each decoy fails
        // exactly one check.
        Append("table38", Line<game::Table38Record>({{0, 900}, {1, 2}, {2, kRequiringValue}, {5, 901}}) +
                              "\n" + Line<game::Table38Record>({{0, 901}, {2, 4}, {3, kTablesMend}}) + "\n" +
                              Line<game::Table38Record>({{0, 904}, {1, 2}, {2, kRequiringValue}, {5, 902}}) +
                              "\n" + Line<game::Table38Record>({{0, 902}, {2, 3}, {3, 7}}) + "\n" +
                              Line<game::Table38Record>({{0, 903}, {1, 1}, {2, kRequiringValue}, {5, 905}}) +
                              "\n" + Line<game::Table38Record>({{0, 905}, {2, 4}, {3, 8}}) + "\n");
        Load();
    }
    // The flags live in a shared instance that outlasts the fixture. Left on, they would open
    // gated ids for whichever test runs next in the process.
    void TearDown() override {
        for (int flag : {298, 215, 393})
            SetFlag(flag, false);
    }
    static void SetFlag(int index, bool on) {
        game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VFlagA0, index, on ? 1 : 0);
    }
    // Only the character id in the save block is set; no character record is attached.
    static std::shared_ptr<OwnedCharacter> OfKind(int kind) {
        auto character = std::make_shared<OwnedCharacter>();
        character->SaveBlock().CharacterId = kind;
        return character;
    }
    // Both records are looked up in the loaded data, so this works only after Load. The item is a
    // content id, not a group row id.
    std::shared_ptr<game::IdPairRecord> Entry(int ability, int item, int progress) const {
        return std::make_shared<game::IdPairRecord>(data->Get<game::AbilityRecord>(ability),
                                                    data->Get<game::ContentRecord>(item), progress);
    }
};

TEST_F(Variant6IdTablesTest, MarkMasteredCompletesTheKindsHeldAbilitiesAndListsTheirItemsOnce) {
    game::IdListTable table;
    // Kind 3 masters 230, 218-220, 222 and 124 at once. The sample has no such abilities: the entries are
    // rebuilt from saved ids, which they keep without a record.
    const auto character = OfKind(3);
    const auto entry = [](int ability, int item, int progress) {
        return game::IdPairRecord::FromData(game::IdPairRecordData{ability, item, progress});
    };
    // Ability 218 appears twice to show that only its first entry is completed: 10 becomes 100
    // while the later 30 stays. Ability 5 is not in kind 3's list, so it keeps 10 and its item 25
    // is not listed.
    character->Pairs() = {entry(218, 21, 10), entry(5, 25, 10), entry(124, 22, 0), entry(218, 21, 30)};
    table.MarkMastered(character.get());
    // The repeat must find the same first entry of 218 again. Moving on to the next incomplete one
    // would turn the 30 into 100.
    table.MarkMastered(character.get());
    std::vector<int> progress;
    for (const auto& held : character->Pairs())
        progress.push_back(held->GetValue());
    EXPECT_EQ(progress, (std::vector<int>{100, 10, 100, 30})) << "the first entry of each listed ability";
    EXPECT_EQ(character->IdListA(), (std::vector<std::int32_t>{21, 22})) << "twice: the list does not grow";

    // Kind 15 has no abilities to master at once, so even an entry for 218 keeps its progress and
    // no item is listed.
    const auto unlisted = OfKind(15);
    unlisted->Pairs() = {entry(218, 21, 10)};
    table.MarkMastered(unlisted.get());
    EXPECT_EQ(unlisted->Pairs()[0]->GetValue(), 10);
    EXPECT_TRUE(unlisted->IdListA().empty());
    EXPECT_THROW(table.MarkMastered(nullptr), eng::ArgumentNullException);
}

TEST_F(Variant6IdTablesTest, TheFilterRemapAndPermissionTablesAnswerTheirFixedRules) {
    // Both copies of 23 go, as does 412; only 5 is left.
    EXPECT_EQ(game::IdExclusionFilter().Filter({23, 5, 412, 23}), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(game::IdPassThroughTable().Remap(135), 135);
    const auto character = OfKind(1);
    const auto entry = Entry(kTablesMend, 25, 0);
    // The entry has progress 0, so permission does not wait for mastery.
    EXPECT_TRUE(game::IdPermissionTable().IsAllowed(character.get(), entry.get()));
    EXPECT_THROW(game::IdPermissionTable().IsAllowed(nullptr, entry.get()), eng::ArgumentNullException);
    EXPECT_THROW(game::IdPermissionTable().IsAllowed(character.get(), nullptr), eng::ArgumentNullException);
}

TEST_F(Variant6IdTablesTest, AThingIsUsableOnlyWithThing317WornAndByTheKindsItsListNames) {
    const game::IdArrayTable table;
    // Slot 5 gets one stored copy of thing 317, which every usable case below depends on.
    const auto wearing = [&](int kind) {
        auto character = OfKind(kind);
        character->SetEquipment(5, game::OwnedItem::FromStored({kRequiredThing, 1}));
        return character;
    };
    struct Case {
        int kind;
        int value;
        bool usable;
    };
    // The answer depends on the pair, not on the kind alone: kind 13 may use 298 but not 160, and
    // kind 1 may use 400 but not 298. Thing 317 is itself subject to the rule, open to kind 12 and
    // closed to 14.
    for (const Case& c : {Case{13, 298, true}, Case{1, 298, false}, Case{1, 400, true}, Case{13, 160, false},
                          Case{14, 317, false}, Case{12, 317, true}})
        EXPECT_EQ(table.IsUsableBy(wearing(c.kind).get(), c.value), c.usable) << c.kind << " " << c.value;
    // The same pair answered true above, so the missing thing alone makes the difference.
    EXPECT_FALSE(table.IsUsableBy(OfKind(13).get(), 298)) << "without thing 317";
    EXPECT_THROW(table.IsUsableBy(nullptr, 298), eng::ArgumentNullException);
    EXPECT_EQ(table.GetSlotList(135), (std::vector<std::int32_t>{0, 7, 6, 5, 4, 8}));
    // An id without slots gives an empty list rather than an exception.
    EXPECT_TRUE(table.GetSlotList(140).empty());
}

TEST_F(Variant6IdTablesTest, TheOpenIdListHoldsTheGatedIdsOnlyBehindTheirFlags) {
    const game::IdArrayTable table;
    const std::vector<std::int32_t> all = table.GetIdList();
    ASSERT_EQ(all.size(), 14u);
    std::vector<std::int32_t> closed;
    // The expected list is cut from the full one and keeps its order, so the comparison checks
    // positions as well as members.
    for (std::int32_t id : all)
        if (id != 1298 && id != 1307)
            closed.push_back(id);
    EXPECT_EQ(table.GetOpenIdList(), closed);
    // Two gated ids stand behind three flags, so flags and ids are not matched one to one. With
    // all of them on, no id may be listed twice.
    SetFlag(298, true);
    SetFlag(215, true);
    SetFlag(393, true);
    EXPECT_EQ(table.GetOpenIdList(), all) << "each gated id once, in its place";
}

TEST_F(Variant6IdTablesTest, ABonusKeysValueIsAPercentageOnTheBaseForKindsTwoAndThreeElseItsAmount) {
    const game::ParameterBonusTable table;
    struct Case {
        int key;
        int base;
        int value;
    };
    // Key 78 on 105 fits a 30 percent bonus: 136.5, with the half dropped, is 136. Key 62 gives
    // its amount 1 whatever the base. A negative base moves away from zero, -7 to -10, and a
    // result too large for 32 bits stops at 2147483647 instead of wrapping.
    for (const Case& c : {Case{78, 105, 136}, Case{62, 500, 1}, Case{63, 500, 0}, Case{89, 500, 500},
                          Case{85, -7, -10}, Case{80, 2000000000, 2147483647}})
        EXPECT_EQ(table.Apply(c.key, c.base), c.value) << c.key << " on " << c.base;
    EXPECT_EQ(table.GetText(63), "");
    EXPECT_EQ(table.GetText(65), table.GetText(69));
    EXPECT_NE(table.GetText(64), table.GetText(65));
    EXPECT_EQ(table.GetTargetId(78), 105);
    EXPECT_EQ(table.GetTargetId(89), 0);
    EXPECT_EQ(table.GetKeys().size(), 27u);
    EXPECT_EQ(table.GetKeys().front(), 62);
    // This is the progress that counts as complete in the mastery test below, where 99 fails and
    // 100 passes.
    EXPECT_EQ(table.GetFullValue(), 100);
}

TEST_F(Variant6IdTablesTest, AValuesEntriesAreMasteredUnlessAHeldOneIsBelowComplete) {
    const game::ParameterBonusTable table;
    const auto required = table.GetRequiredEntries(kRequiringValue);
    ASSERT_EQ(required.size(), 1u) << "only group rows of kind 4 from memberships of kind 2";
    EXPECT_EQ(required[0]->GetData().FirstId, kTablesMend);
    // The second id of a required entry is the group row, unlike held entries, whose second id is
    // an item. Matching the two therefore has to go by the first id.
    EXPECT_EQ(required[0]->GetData().SecondId, 901);

    const auto character = OfKind(1);
    EXPECT_TRUE(table.AreAllMastered(character.get(), kRequiringValue)) << "an entry not held does not count";
    character->Pairs() = {Entry(kTablesMend, 25, 99)};
    EXPECT_FALSE(table.AreAllMastered(character.get(), kRequiringValue));
    character->Pairs()[0]->SetValue(100);
    EXPECT_TRUE(table.AreAllMastered(character.get(), kRequiringValue));
    // Value 0 answers false although the held entry is complete, so a true answer needs more than
    // the absence of incomplete entries.
    EXPECT_FALSE(table.AreAllMastered(character.get(), 0));
    // A null character is answered with false here, while MarkMastered and IsUsableBy throw.
    EXPECT_FALSE(table.AreAllMastered(nullptr, kRequiringValue));
}

TEST_F(Variant6IdTablesTest, TheIdAndNameSetsHoldTheirMembersOnly) {
    const game::IdSetTable ids;
    for (int id : {101, 102, 104, 121, 137, 144})
        EXPECT_TRUE(ids.Contains(id)) << id;
    // These ids sit right beside members: 103 lies between 102 and 104, and 122, 136 and 145 each
    // touch a member. A single range check could not pass.
    for (int id : {103, 122, 136, 145})
        EXPECT_FALSE(ids.Contains(id)) << id;
    EXPECT_FALSE(ids.IsCommand12(nullptr));
    EXPECT_TRUE(ids.IsCommand12(data->Get<game::ContentRecord>(12)));
    EXPECT_FALSE(ids.IsCommand12(data->Get<game::ContentRecord>(11)));

    const game::NameSetTable names;
    EXPECT_TRUE(names.Contains("name_set.01"));
    EXPECT_TRUE(names.Contains("name_set.63"));
    EXPECT_FALSE(names.Contains("name_set.64"));
    // Names are compared with case, so a capital first letter is enough to miss.
    EXPECT_FALSE(names.Contains("Name_set.01"));
}

}  // namespace variant6_id_tables
