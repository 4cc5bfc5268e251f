/*
 * Checks the records that make up saved state: their JSON form, their defaults, and what copying,
 * wrapping and restoring them keeps. Plain data structs go through JSON and back, while wrapper
 * classes hold such a struct by shared pointer and either share it or take a new one. The later
 * tests turn a field object's flag id into a script variable kind and a bit, then read and write
 * its availability through the script variables. Those need a table of their own, written before
 * the master data is loaded.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/JsonRecordAccess.h"
#include "game/data/master/OwnedItemData.h"
#include "game/data/master/PairSlotTable.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/TableRecords.h"
#include "game/data/master/UserSettings.h"
#include "game/state/field/FieldObjectState.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"

namespace {

using game::JsonRecordAccess;
using game::ScriptVariableKind;

// Compares the records and also the two texts, so a field that equality left out but the JSON
// holds would still show. A failed ASSERT leaves only this helper, and the calling test goes on to
// its next record.
template <class Record>
void ExpectRoundTrip(const Record& record) {
    const std::string text = eng::Json::ToJson(record);
    const auto read = eng::Json::FromJson<Record>(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_TRUE(*read == record) << text;
    EXPECT_EQ(eng::Json::ToJson(*read), text);
}

TEST(SavedStateRecordsTest, EverySavedRecordRoundTripsThroughItsJsonEqualInEveryField) {
    game::UserSettingsBlock settings;
    // The values set here differ from the defaults, since a field lost on the way would otherwise
    // come back equal by chance.
    settings.OptionA = 7;
    settings.SwitchB = true;
    // 62.5 and 0.25 have exact binary forms, so the comparison does not hang on rounding in the
    // text.
    settings.SpeedLevel = 62.5f;
    settings.VolumeC = 0.25f;
    settings.FlagD = false;
    settings.PadBindings.dictionary = {{0, 340}, {3, 335}, {7, 1}};
    settings.OptionG = 1;
    ExpectRoundTrip(settings);
    ExpectRoundTrip(game::FormationEntryData{2, 9});
    ExpectRoundTrip(game::ProgressEntryData{4, 17, -3});
    ExpectRoundTrip(game::OwnedItemData{11, 99});
    ExpectRoundTrip(game::IdPairRecordData{5, 25, 8});
    ExpectRoundTrip(game::PairSlotTableData{3, R"({"keys":[1],"values":[""]})"});

    game::FieldObjectStateData object;
    object.Position = eng::Vector3(1.5f, -2.0f, 0.125f);
    object.Facing = 3;
    object.RecordId = 12;
    object.MapValue = 40;
    object.StateFlag = true;
    // Beyond the 32-bit maximum of 2147483647, so a stamp narrowed to 32 bits on the way would
    // fail.
    object.Stamp = 9000000000LL;
    ExpectRoundTrip(object);

    game::CharacterSaveBlock block;
    block.Id = 2;
    block.CharacterId = 3;
    block.Active = true;
    block.ProgressId = 4;
    // The quotation marks inside the name must be escaped when written and restored when read.
    block.Name = "Cela \"the quiet\"";
    block.Bonus = -1;
    block.ParametersJson = R"({"CurrentHp":5})";
    block.FlagsJson = R"({"keys":[1],"values":[true]})";
    block.ExtraValue = 6;
    block.SavedIntA = 7;
    block.SavedIntB = 8;
    block.SavedIntC = 9;
    block.SavedIntD = 10;
    ExpectRoundTrip(block);
}

TEST(SavedStateRecordsTest, FreshRecordsHoldTheirDefaults) {
    const game::UserSettingsBlock settings;
    // Comparing the whole text pins names, order and defaults together, so adding, renaming or
    // reordering a saved field breaks this check. The bindings are saved as parallel lists: key 0
    // goes with 331, key 1 with 330.
    EXPECT_EQ(
        eng::Json::ToJson(settings),
        R"({"OptionA":2,"OptionB":0,"OptionC":2,"OptionD":2,"SwitchA":false,"SwitchB":false,"OptionE":2,)"
        R"("SpeedLevel":50,"VolumeA":100,"VolumeB":5,"VolumeC":5,"FlagA":false,"FlagB":true,"FlagC":false,)"
        R"("FlagD":true,"PadBindings":{"keys":[0,1,2,3],"values":[331,330,333,332]},"OptionF":1,"OptionG":0})");
    EXPECT_EQ(game::FormationEntryData{}.Placement, 1);

    const game::FieldObjectState state;
    EXPECT_EQ(state.GetPosition(), eng::Vector3(1000.0f, 1000.0f, -1000.0f));
    EXPECT_EQ(state.GetMapValue(), -1);
    EXPECT_EQ(state.GetFlagId(), 0);
}

TEST(SavedStateRecordsTest, ASettingsCopyTakesOnlyTheSpeedTheVolumesAndOptionE) {
    game::UserSettings source;
    source.SetOptionA(7);
    source.SetOptionE(4);
    source.SetSpeedLevel(80.0f);
    source.SetVolumeA(30.0f);
    source.SetVolumeB(1.0f);
    source.SetVolumeC(9.0f);
    source.SetFlagA(true);
    source.SetPadBindings({{0, 1}});
    // This copy constructor is selective: option A, flag A and the bindings fall back to their
    // defaults, so the copy has the four default bindings and not the single one set above.
    const game::UserSettings copy(source);
    EXPECT_EQ(copy.GetOptionA(), 2);
    EXPECT_FALSE(copy.GetFlagA());
    EXPECT_EQ(copy.GetPadBindings().size(), 4u);
    EXPECT_EQ(copy.GetOptionE(), 4);
    EXPECT_EQ(copy.GetSpeedLevel(), 80.0f);
    EXPECT_EQ(copy.GetVolumeA(), 30.0f);
    EXPECT_EQ(copy.GetVolumeB(), 1.0f);
    EXPECT_EQ(copy.GetVolumeC(), 9.0f);
}

TEST(SavedStateRecordsTest, WrappersShareTheRecordTheyAreGivenAndCopiesTakeNewOnes) {
    auto data = std::make_shared<game::ProgressEntryData>(game::ProgressEntryData{6, 1, 0});
    game::ProgressEntry entry(data);
    // The wrapper writes straight into the record it was given, so the change is visible through
    // the caller's pointer.
    entry.SetCounterB(12);
    EXPECT_EQ(data->CounterB, 12);
    game::ProgressEntry copy(entry);
    copy.SetCounterA(5);
    EXPECT_EQ(data->CounterA, 1);
    // The copy started from 6, 1, 12, which includes the 12 set through the wrapper, and then
    // changed only its own counter A to 5.
    EXPECT_EQ(copy.GetData(), (game::ProgressEntryData{6, 5, 12}));

    game::FormationEntry formation(
        std::make_shared<game::FormationEntryData>(game::FormationEntryData{2, 3}));
    game::FormationEntry formationCopy(formation);
    formationCopy.SetCharacterId(4);
    EXPECT_EQ(formation.GetCharacterId(), 3);

    // The first three integers of each record, in declaration order.
    EXPECT_EQ(JsonRecordAccess::GetIntA(entry), 6);
    EXPECT_EQ(JsonRecordAccess::GetIntB(entry), 1);
    EXPECT_EQ(JsonRecordAccess::GetIntC(entry), 12);
    EXPECT_EQ(JsonRecordAccess::GetIntA(formation), 2);
    EXPECT_EQ(JsonRecordAccess::GetIntB(formation), 3);
    const game::IdPairRecordData pair{5, 25, 8};
    EXPECT_EQ(JsonRecordAccess::GetIntC(pair), 8);
    EXPECT_EQ(JsonRecordAccess::GetIntB(game::OwnedItemData{11, 99}), 99);
}

TEST(SavedStateRecordsTest, AFlagIdSplitsIntoAScriptVariableKindAndABit) {
    struct Case {
        std::int32_t id;
        bool ok;
        ScriptVariableKind kind;
        std::int32_t bit;
    };
    // The results follow a division by 256 that truncates toward zero, with the quotient choosing
    // the kind and the remainder the bit. 300 gives 1 and 44, 2559 gives 9 and 255, and -1 gives 0
    // and -1. Quotients from -4 to 9 are accepted, so -1280 (-5) and 2560 (10) fail.
    const Case cases[] = {
        {0, true, ScriptVariableKind::VFlagB0, 0},
        {300, true, ScriptVariableKind::VFlagB1, 44},
        {-1, true, ScriptVariableKind::VFlagB0, -1},
        {2559, true, ScriptVariableKind::VScalar, 255},
        {-1024, true, ScriptVariableKind::VFlagA0, 0},
        {-1280, false, {}, 0},
        {2560, false, {}, 0},
    };
    for (const Case& c : cases) {
        ScriptVariableKind kind{};
        std::int32_t bit = 0;
        EXPECT_EQ(game::FieldObjectState::SplitFlagId(c.id, kind, bit), c.ok) << c.id;
        // Kind and bit are compared only after a successful split; for a refused id the table
        // holds mere fillers.
        if (c.ok) {
            EXPECT_EQ(kind, c.kind) << c.id;
            EXPECT_EQ(bit, c.bit) << c.id;
        }
    }
}

class FieldObjectStateTest : public PartyDataTest {
protected:
    FieldObjectStateTest() {
        // Int 4 of a row is the object's flag id: 300 is a valid one, 5000 is not. The table must
        // be written before Load, which reads it.
        WriteTable("table50", "header\n" + party_test::Line<game::Table50Record>({{0, 8}, {4, 300}, {7, 1}}) +
                                  "\n" + party_test::Line<game::Table50Record>({{0, 9}, {4, 5000}}) + "\n");
        Load();
    }
};

TEST_F(FieldObjectStateTest, AvailabilityIsTheScriptFlagOfTheObjectsRecord) {
    game::FieldObjectState state(8);
    EXPECT_EQ(state.GetRecordId(), 8);
    EXPECT_EQ(state.GetFlagId(), 300);
    EXPECT_FALSE(state.IsAvailable());
    state.SetAvailable(true);
    EXPECT_TRUE(state.IsAvailable());
    // Flag id 300 is kind VFlagB1, bit 44, so SetAvailable must have written exactly that script
    // variable.
    EXPECT_EQ(game::ScriptVariables::Instance().Get(ScriptVariableKind::VFlagB1, 44), 1);

    // An unknown record keeps the flag id; a flag id beyond the kinds fails naming it; a negative bit is
    // refused by the script variables.
    game::FieldObjectState unknown(77);
    EXPECT_EQ(unknown.GetFlagId(), 0);
    // Construction accepts the id as it is; the failure comes only when availability is asked for,
    // as 5000 / 256 is 19, past the last kind.
    game::FieldObjectState beyond(9);
    EXPECT_EQ(beyond.GetFlagId(), 5000);
    try {
        beyond.IsAvailable();
        ADD_FAILURE() << "no exception";
    } catch (const eng::ArgumentOutOfRangeException& error) {
        EXPECT_NE(std::string(error.what()).find("5000"), std::string::npos);
    }
    // The split lets -1 through as bit -1 of VFlagB0, so the exception comes from the script
    // variables and has another type than the one above.
    unknown.SetFlagId(-1);
    EXPECT_THROW(unknown.IsAvailable(), game::ScriptException);
}

TEST_F(FieldObjectStateTest, ARestoredStateResolvesItsFlagAndTakesOverOnlyTheSameObjectsPlace) {
    game::FieldObjectState saved(8);
    saved.SetPosition(eng::Vector3(3.0f, 4.0f, 5.0f));
    saved.SetFacing(2);
    saved.SetMapValue(11);
    saved.SetStamp(12);
    saved.SetStateFlag(true);

    game::FieldObjectState restored;
    restored.FromJson(*saved.ToJson());
    // A default state has flag id 0; the 300 comes from record 8, whose id was in the text.
    EXPECT_EQ(restored.GetFlagId(), 300);
    EXPECT_EQ(*restored.GetData(), *saved.GetData());
    EXPECT_THROW(restored.FromJson(""), eng::ArgumentException);

    game::FieldObjectState live(8);
    EXPECT_TRUE(live.CopyFrom(saved));
    EXPECT_EQ(live.GetPosition(), eng::Vector3(3.0f, 4.0f, 5.0f));
    EXPECT_EQ(live.GetFacing(), 2);
    EXPECT_EQ(live.GetMapValue(), 11);
    EXPECT_EQ(live.GetStamp(), 12);
    // The state flag is not taken over: it is true in the source and stays false here.
    EXPECT_FALSE(live.GetStateFlag());

    game::FieldObjectState other(9);
    // Record 9 is not the source's record 8, so nothing is copied and the map value keeps its
    // default of -1.
    EXPECT_FALSE(other.CopyFrom(saved));
    EXPECT_EQ(other.GetMapValue(), -1);
    const game::FieldObjectState clone = saved.Clone();
    EXPECT_EQ(*clone.GetData(), *saved.GetData());
    // Equal content behind different pointers: changing the clone's data leaves the source alone.
    EXPECT_NE(clone.GetData(), saved.GetData());
}

}  // namespace
