// Variant 6's party, map, flag and record providers, asked through the hub.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Random.h"
#include "game/battle/windows/CharacterValueRules.h"
#include "game/battle/windows/CountProvider.h"
#include "game/battle/windows/KindTableProvider.h"
#include "game/battle/windows/MarkerTableProvider.h"
#include "game/battle/windows/PartyMapRules.h"
#include "game/battle/windows/RecordColumnsProvider.h"
#include "game/battle/windows/RecordSlotsProvider.h"
#include "game/battle/windows/ScreenListProvider.h"
#include "game/data/hooks/CharacterValueRule.h"
#include "game/data/hooks/CountRule.h"
#include "game/data/hooks/KindTableRule.h"
#include "game/data/hooks/MarkerTableRule.h"
#include "game/data/hooks/PartyMapRule.h"
#include "game/data/hooks/RecordColumnsRule.h"
#include "game/data/hooks/RecordSlotsRule.h"
#include "game/data/hooks/ScreenListRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/script/ScriptVariableKind.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/EngineTest.h"

namespace {

using game::ServiceHub;

// Hands each test the hub with at most the providers it installs itself, so a test that installs
// none sees the rules' own defaults.
class GamePartyRecordProvidersTest : public EngineTest {
protected:
    // Installs a fresh Provider first and only then asks the hub for the Rule, so the calls made
    // through the returned reference are answered by that provider. The test keeps no pointer to
    // the provider, which leaves the hub to hold it.
    template <class Rule, class Provider>
    static Rule& Installed() {
        ServiceHub::Instance().InstallProvider(std::make_shared<Provider>());
        return ServiceHub::Instance().Exposed<Rule>();
    }
};

TEST_F(GamePartyRecordProvidersTest, WithoutTheVariantTheRulesAnswerTheirDefaults) {
    // No provider is installed before these questions, and several arguments are chosen so that an
    // installed provider would answer differently: party {322} would scale 100 down to 66,
    // character 13 would be refused, and 7 by 2 would give 3. A default that slipped into variant
    // behaviour would therefore show up here.
    ServiceHub& hub = ServiceHub::Instance();
    EXPECT_TRUE(hub.Exposed<game::MarkerTableRule>().GetEntries().empty());
    EXPECT_FALSE(hub.Exposed<game::KindTableRule>().RollKind(0));
    EXPECT_EQ(hub.Exposed<game::PartyMapRule>().ScaleFor322(100, game::PartyMapRule::Parties{{322}}), 100);
    EXPECT_TRUE(hub.Exposed<game::CharacterValueRule>().IsAllowed(13));
    EXPECT_TRUE(hub.Exposed<game::ScreenListRule>().GetGuide().empty());
    EXPECT_EQ(hub.Exposed<game::CountRule>().CountFits(7, 2), 0);
}

TEST_F(GamePartyRecordProvidersTest, TheMarkersAreTheSixFixedOnes) {
    const auto& entries = Installed<game::MarkerTableRule, game::MarkerTableProvider>().GetEntries();
    // This has to stop the test on a wrong size, because entries 0 and 5 are read by index right
    // after it.
    ASSERT_EQ(entries.size(), 6u);
    // Comparing pairs checks two fields in one expectation and prints both when it fails.
    EXPECT_EQ(std::make_pair(entries[0].id, entries[0].valueA), std::make_pair(155, 94));
    EXPECT_EQ(entries[0].valueB, 150);
    EXPECT_EQ(std::make_pair(entries[5].id, entries[5].valueB), std::make_pair(160, 40));
    for (const auto& entry : entries)
        EXPECT_TRUE(entry.textA.empty() && entry.textB.empty() && entry.flag == 0) << entry.id;
}

TEST_F(GamePartyRecordProvidersTest, TheKindRollsFollowTheirOddsAndAnUnknownKindNeverPasses) {
    const auto& rules = Installed<game::KindTableRule, game::KindTableProvider>();
    ASSERT_EQ(rules.GetTableA().size(), 16u);
    // The 16 entries read as rows of four, so index 4 is the first entry of the second row and
    // index 15 the last entry of the fourth.
    EXPECT_EQ(rules.GetTableB()[4], 3) << "row 2 of the second table starts with 3";
    EXPECT_EQ(rules.GetTableC()[15], 0);
    // The fixed seed gives the same run of rolls each time, so the comparisons of pass counts
    // below cannot change from one run to the next.
    eng::Random::InitState(7);
    int passedFive = 0;
    int passedMatchFive = 0;
    for (int i = 0; i < 400; ++i) {
        // Kinds 0 to 3 have to pass in each of the 400 rounds; a single failed roll among them
        // fails the test.
        for (std::int32_t kind : {0, 1, 2, 3})
            EXPECT_TRUE(rules.RollKind(kind)) << kind;
        passedFive += rules.RollKind(5) ? 1 : 0;
        passedMatchFive += rules.RollMatch(5, 5) ? 1 : 0;
        EXPECT_TRUE(rules.RollMatch(1, 1));
        EXPECT_FALSE(rules.RollMatch(1, 2)) << "no match";
    }
    // At one in eight, 400 rolls should give about 50 passes, and at one in 32 about 12. The
    // bounds only require that kind 5 sometimes passes and sometimes fails, and that the match
    // roll passes less often than the plain one.
    EXPECT_GT(passedFive, 0) << "one in eight";
    EXPECT_LT(passedFive, 400);
    EXPECT_LT(passedMatchFive, passedFive) << "one in 32";
    // Kind 9 does not throw here: the roll returns false and leaves a console message. Two equal
    // unknown kinds fail in the match roll too, so equality alone is not enough to pass.
    EXPECT_FALSE(rules.RollKind(9));
    EXPECT_FALSE(rules.RollMatch(9, 9));
    EXPECT_TRUE(console().Contains("KindTableProvider: a roll of kind 9, which has no odds; it fails"));
}

TEST_F(GamePartyRecordProvidersTest, ThreeKindsGiveTheirAbilityId) {
    // The provider is built directly and not through the hub, because the test calls the id lookup
    // itself and needs no ability table; the hub's path to a loaded record is tested further down.
    game::KindTableProvider rules;
    struct Case {
        std::int32_t a, b, c, ability;
    };
    // The order of the three kinds matters: 5, 5, 2 gives 215, while 2, 5, 5 falls to 210 like the
    // mixed triples. Three equal kinds have ids of their own, such as 213 for zeros and 112 for
    // fours.
    for (const Case& c : {Case{5, 5, 2, 215}, Case{5, 5, 5, 216}, Case{1, 2, 2, 210}, Case{0, 0, 0, 213},
                          Case{4, 4, 4, 112}, Case{5, 2, 2, 210}, Case{2, 5, 5, 210}})
        EXPECT_EQ(rules.AbilityIdFor(c.a, c.b, c.c), c.ability) << c.a << c.b << c.c;
    // An unknown triple throws here, unlike the rolls, which turn an unknown kind into a plain
    // failure.
    EXPECT_THROW(rules.AbilityIdFor(9, 9, 9), eng::KeyNotFoundException);
}

TEST_F(GamePartyRecordProvidersTest, TheCharacterKindTestsAndTheCountRule) {
    const auto& values = Installed<game::CharacterValueRule, game::CharacterValueRules>();
    // The two tests do not mirror each other: 14 passes the exclusion test yet is still not
    // allowed, so neither answer can be derived from the other.
    EXPECT_TRUE(values.IsExcludedA(13));
    EXPECT_FALSE(values.IsExcludedA(14));
    EXPECT_TRUE(values.IsAllowed(std::nullopt)) << "no character";
    EXPECT_FALSE(values.IsAllowed(13));
    EXPECT_FALSE(values.IsAllowed(14));
    EXPECT_TRUE(values.IsAllowed(12));

    const auto& count = Installed<game::CountRule, game::CountProvider>();
    struct Case {
        std::int32_t count, n, fits;
    };
    // The answer is how many whole times n goes into the count: 7 by 2 gives 3, 7 by 7 gives 1 and
    // 7 by 8 gives 0. A zero or negative n gives 0 as well, so no caller meets a division by zero.
    for (const Case& c : {Case{7, 2, 3}, Case{7, 8, 0}, Case{7, 7, 1}, Case{7, 0, 0}, Case{7, -1, 0}})
        EXPECT_EQ(count.CountFits(c.count, c.n), c.fits) << c.count << " / " << c.n;
}

TEST_F(GamePartyRecordProvidersTest, TheScreenListsAndTheirKeyGuide) {
    const auto& lists = Installed<game::ScreenListRule, game::ScreenListProvider>();
    // Vector equality also checks the order, which matters here because 4 comes before 2 and 3.
    EXPECT_EQ(lists.GetListA(), (std::vector<std::int32_t>{1, 4, 2, 3, 5, 6}));
    EXPECT_EQ(lists.GetListD(), (std::vector<std::int32_t>{11, 34}));
    const auto& guide = lists.GetGuide();
    // A wrong size has to end the test here, since guide entries 2 and 5 are indexed below.
    ASSERT_EQ(guide.size(), 6u);
    EXPECT_EQ(guide[2].keys, (std::vector<std::int32_t>{253, 255})) << "a toggled pair";
    EXPECT_EQ(guide[5].actions, (std::vector<std::int32_t>{3, 13, 14}));
}

TEST_F(GamePartyRecordProvidersTest, PartiesAreSearchedForTheirCharacters) {
    const auto& rules = Installed<game::PartyMapRule, game::PartyMapRules>();
    // Each inner list is one party's character ids. 322 sits in the second party, so a search that
    // stopped after the first would miss it and leave 100 unscaled.
    const game::PartyMapRule::Parties with322{{5, 6}, {322}};
    const game::PartyMapRule::Parties others{{5, 6}, {7}};
    EXPECT_EQ(rules.ScaleFor322(100, with322), 66);
    EXPECT_EQ(rules.ScaleFor322(100, others), 100);
    // A missing list counts as one that holds nobody. That makes the "no party has" question true
    // and the "any party has" question at the end false.
    EXPECT_TRUE(rules.NoPartyHas321(std::nullopt)) << "no list";
    EXPECT_TRUE(rules.NoPartyHas321(others));
    EXPECT_FALSE(rules.NoPartyHas321(game::PartyMapRule::Parties{{321}}));
    // The empty first party must neither end the search nor count as a match; 328 is found in the
    // party after it.
    EXPECT_TRUE(rules.AnyPartyHas328(game::PartyMapRule::Parties{{}, {1, 328}}));
    EXPECT_FALSE(rules.AnyPartyHas328(std::nullopt));
}

TEST_F(GamePartyRecordProvidersTest, UseHereFollowsTheMapAndTheFlagsInOrder) {
    const auto& rules = Installed<game::PartyMapRule, game::PartyMapRules>();
    auto& flags = game::ScriptVariables::Instance();
    auto& location = game::FieldLocationState::Instance();
    // Casting from plain numbers lets the test name a flag by the same (kind, index) pair that the
    // rules use.
    const auto set = [&flags](std::int32_t kind, std::int32_t index, std::int32_t value) {
        flags.Set(static_cast<game::ScriptVariableKind>(kind), index, value);
    };
    // The steps below build on each other, because a flag stays set until it is written again.
    // When (0, 203) is set, (0, 195) is still 1, and that is what proves which of the two is
    // looked at first.
    location.SetMapId(3);
    EXPECT_TRUE(rules.CanUseHere());
    set(0, 195, 1);
    EXPECT_FALSE(rules.CanUseHere()) << "flag (0, 195) forbids it";
    set(0, 203, 1);
    EXPECT_TRUE(rules.CanUseHere()) << "flag (0, 203) allows it first";
    set(2, 47, 1);
    EXPECT_FALSE(rules.CanUseHere()) << "flag (2, 47) comes before both";
    set(2, 47, 0);
    // Flag (0, 203) is still set and (2, 47) is clear again, so the refusal on map 577 shows that
    // the map outranks the allowing flag.
    location.SetMapId(577);
    EXPECT_FALSE(rules.CanUseHere());

    set(2, 45, 1);
    set(1, 41, 1);
    EXPECT_TRUE(rules.IsFlag2_45Set());
    // Flag (2, 46) was not written in this test, so an unwritten flag reads as clear.
    EXPECT_TRUE(rules.IsFlag2_46Clear());
    EXPECT_TRUE(rules.IsFlag1_41Set());
    // Index 41 was set under kind 1 only; the same index under kind 2 must stay unaffected.
    EXPECT_FALSE(rules.IsFlag2_41Set());
}

// The sample's tables with map record 2 flagging its area and the abilities of the kind table.
class PartyMapRecordsTest : public CopiedDataTest {
protected:
    // The copied tables are edited before LoadAll reads them; an edit made later would not reach
    // the loaded records. The provider is installed after the load.
    PartyMapRecordsTest() {
        std::string maps = master_test::ReadFile(copy.root() / "master" / "map.csv");
        const std::string road = "2,0,map.mistwood_road";
        // If the sample's row were reworded, find would return npos and replace would throw
        // std::out_of_range, so the fixture cannot quietly run with an unflagged area.
        maps.replace(maps.find(road), road.size(), "2,1,map.mistwood_road");
        WriteTable("map", maps);
        // Copies of the first ability under the ids the kind table gives.
        const std::string table = master_test::ReadFile(copy.root() / "master" / "ability.csv");
        // Skips the header line and takes the first data line without its line break.
        const std::size_t first = table.find('\n') + 1;
        const std::string slash = table.substr(first, table.find('\n', first) - first);
        std::string abilities;
        // Everything from the first comma on is kept and only the id before it changes, so a line
        // "1,x,y" becomes "210,x,y", and so on up to 216.
        for (int id = 210; id <= 216; ++id)
            abilities += std::to_string(id) + slash.substr(slash.find(',')) + "\n";
        Append("ability", abilities);
        // A constructor cannot use the ASSERT macros, because they return from the function, so a
        // failed load is reported here without stopping the setup.
        EXPECT_TRUE(LoadAll());
        ServiceHub::Instance().InstallProvider(std::make_shared<game::PartyMapRules>());
        game::UserDataManager::Instance().Clear();
    }
    // Adds to the user data and does not clear it, so a second call without Clear would keep the
    // earlier members. Owned ids count from 1: {4, 329} makes owned character 1 with character id
    // 4 and owned character 2 with character id 329.
    static void SetFormation(const std::vector<std::int32_t>& characterIds) {
        auto& data = game::UserDataManager::Instance();
        std::int32_t id = 1;
        for (std::int32_t characterId : characterIds) {
            game::CharacterSaveBlock block;
            block.Id = id;
            block.CharacterId = characterId;
            data.Characters().push_back(std::make_shared<game::OwnedCharacter>(std::move(block)));
            // The formation entry refers to the owned id just used, not to the character id, and
            // the increment then moves on to the next member. For the second member the entry
            // holds {1, 2}.
            data.Formation().push_back(std::make_shared<game::FormationEntry>(
                std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, id++})));
        }
    }
    // The location whose map record is the given one.
    static std::int32_t LocationOfMap(std::int32_t mapRecord) {
        // Int column 11 of a location holds its map record's id. The first match wins, and 0
        // stands for no match, which the caller has to check before using it as a map id.
        for (const auto& location : *game::MasterData::Instance()->GetAll<game::LocationRecord>())
            if (location.GetInt(11) == mapRecord)
                return location.GetId();
        return 0;
    }
};

TEST_F(PartyMapRecordsTest, AFlaggedAreaNeedsCharacter329InTheFormation) {
    const auto& rules = ServiceHub::Instance().Exposed<game::PartyMapRule>();
    SetFormation({4, 329});
    const std::int32_t road = LocationOfMap(2);
    ASSERT_NE(road, 0);
    game::FieldLocationState::Instance().SetMapId(road);
    EXPECT_TRUE(rules.IsAreaFlaggedWithMember329());
    game::FieldLocationState::Instance().SetMapId(LocationOfMap(1));
    EXPECT_FALSE(rules.IsAreaFlaggedWithMember329()) << "the town's area is not flagged";
    game::FieldLocationState::Instance().SetMapId(9999);
    EXPECT_FALSE(rules.IsAreaFlaggedWithMember329()) << "no such location";
    // Without this Clear, character 329 from the first formation would still be present and the
    // last expectation would fail.
    game::UserDataManager::Instance().Clear();
    SetFormation({4});
    game::FieldLocationState::Instance().SetMapId(road);
    EXPECT_FALSE(rules.IsAreaFlaggedWithMember329());
}

TEST_F(PartyMapRecordsTest, TheKindsAbilityAndTheRecordReadingsComeFromTheTables) {
    ServiceHub::Instance().InstallProvider(std::make_shared<game::KindTableProvider>());
    const game::AbilityRecord* ability =
        ServiceHub::Instance().Exposed<game::KindTableRule>().GetAbility(5, 5, 2);
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(ability->GetId(), 215);

    const game::AbilityRecord& record = game::MasterData::GetRequired<game::AbilityRecord>(1);
    ServiceHub::Instance().InstallProvider(std::make_shared<game::RecordSlotsProvider>());
    ServiceHub::Instance().InstallProvider(std::make_shared<game::RecordColumnsProvider>());
    const auto pairs = ServiceHub::Instance().Exposed<game::RecordSlotsRule>().GetSlotPairs(record);
    const auto columns = ServiceHub::Instance().Exposed<game::RecordColumnsRule>().GetColumns(record);
    // The two readings are offset by one column. For i = 0 the pair is slot number 1 with int 2,
    // while the column list starts at int 1; for i = 31 they read int 33 and int 32.
    for (std::size_t i = 0; i < 32; ++i) {
        EXPECT_EQ(pairs[i].first, static_cast<std::int32_t>(i) + 1);
        EXPECT_EQ(pairs[i].second, record.GetInt(static_cast<int>(i) + 2)) << i;
        EXPECT_EQ(columns[i], record.GetInt(static_cast<int>(i) + 1)) << i;
    }
    const auto& rule = ServiceHub::Instance().Exposed<game::RecordColumnsRule>();
    EXPECT_TRUE(rule.IsSixOrFlagged(6, 0));
    EXPECT_TRUE(rule.IsSixOrFlagged(0, 1));
    // Only 1 was shown to work as the flag: a second value of 2 does not count, so the rule is not
    // a plain nonzero test.
    EXPECT_FALSE(rule.IsSixOrFlagged(5, 2));
}

}  // namespace
