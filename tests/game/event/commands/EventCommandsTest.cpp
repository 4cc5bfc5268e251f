/*
 * Checks what EventCommands registers and the data it holds, without running a script. Counts by
 * prefix notice a command added to or lost from a numbered family, while lists of names pin single
 * entries and the gaps between them. The constant tables are checked at their ends and at their
 * exceptions. ReadData is fed short JSON texts to show how values are derived and which shapes it
 * refuses, and Data() is checked against the sample data folder.
 */
#include "game/event/commands/EventCommands.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "support/EngineTest.h"

namespace {

using game::EventCommands;

// Adds nothing to EngineTest; the console used by the last test comes from there.
class EventCommandsTest : public EngineTest {};

// Walks the whole table and counts each name that begins with the prefix, whatever follows it. A
// longer name with the same beginning would therefore change the count.
std::size_t CountPrefixed(const std::string& prefix) {
    std::size_t count = 0;
    for (const auto& [name, handler] : EventCommands::Table())
        count += name.starts_with(prefix) ? 1 : 0;
    return count;
}

TEST_F(EventCommandsTest, TheMembershipFamilyIsRegisteredUnderItsNames) {
    // The numbers have gaps, so the count and the names below work together: the count shows that
    // nothing was added or lost, and the names show which numbers exist.
    EXPECT_EQ(CountPrefixed("JoinMember"), 21u);
    EXPECT_EQ(CountPrefixed("LeaveMember"), 24u);
    EXPECT_EQ(CountPrefixed("MoveToReserve"), 15u);
    for (const char* name : {"JoinMember01", "JoinMember12", "JoinMember17", "JoinMember33", "LeaveMember12",
                             "LeaveMember34", "MoveToReserve15", "SetMember15BackRow"})
        EXPECT_TRUE(EventCommands::Table().contains(name)) << name;
    // "JoinMember1" is refused because the numbers are written with two digits. The other three
    // are numbers that their families leave out.
    for (const char* name : {"JoinMember19", "LeaveMember19", "MoveToReserve16", "JoinMember1"})
        EXPECT_FALSE(EventCommands::Table().contains(name)) << name;
    // Compares addresses, not contents: both calls must return the same table object.
    EXPECT_EQ(&EventCommands::Table(), &EventCommands::Table()) << "built once";
}

TEST_F(EventCommandsTest, TheFamiliesOfTheFieldCommandsAreRegisteredUnderTheirNames) {
    EXPECT_EQ(CountPrefixed("NameMember"), 14u) << "characters 1 to 14";
    EXPECT_FALSE(EventCommands::Table().contains("NameMember15"));
    const std::vector<std::string> names{
        // party grouping
        "FormGridParties", "DisbandGridParties", "ChoosePartyMembers", "SplitIntoTwoParties",
        "SplitIntoThreeParties", "ChoosePartyWithMembers07And02", "SplitIntoThreePartiesAndList",
        "MoveFirstTwoToFormations1And2", "ReturnMemberFromFormation1", "ReturnMemberFromFormation2",
        // character care
        "AddRecord8ToMember01", "MasterEntry139ForMember06", "MasterIdTableAForMember03",
        "RefillEquipmentAll", "RefillEquipmentActive", "RefillEquipmentReserve", "OptimizeEquipmentMember01",
        "OptimizeEquipmentMember05", "ReviveCondition5PartyIfAll", "ReviveCondition5Members",
        "NameFieldCharacter",
        // the field countdown
        "SaveCountdownSeconds", "SaveAndClearCountdown", "RestoreCountdown", "StartCountdownFromVariable",
        "PauseCountdown", "ResumeCountdown", "StartCountdownWarning", "StopCountdownWarning",
        "StartCountdownEndEvent", "StartGroupToggleTimerA", "StopGroupToggleTimerA", "StartGroupToggleTimerB",
        "StopGroupToggleTimerB", "StartGroupCycleTimer", "StopGroupCycleTimer", "StartWalkerTimers",
        "StopWalkerTimers",
        // the binding lists
        "BindFormation1Members", "BindFormation2Members", "BindFormation1Others", "BindFormation2Others",
        "BindFormation1First", "BindFormation2First", "BindBothFormationFirsts", "BindFormation1FirstSlot",
        "BindFormation2FirstSlot", "BindOtherMemberSlots", "BindActiveFormationProxy",
        "BindSelectedCharacterParty", "ClearBindList",
        // split-party switching and the party map transfer
        "SwitchToNextParty", "SwitchToNextPartyOnMap", "PreviewSelectedParty", "ReturnToCurrentParty",
        "SplitPartiesA", "SplitPartiesB", "SplitPartiesC", "SplitPartiesD", "RunPartyMapEvent",
        // the layer shifts and cues, a cue's second name among them
        "ShiftLayer0Down32", "ShiftLayers12Home", "ResetShiftedLayers", "RampLayers01WithMessages",
        "SlowLayer2Scroll", "NudgeLayer2Left", "ShowLayer1Kind3Again", "FadeOutLayer1Again",
        "DriftLayer4Texture", "ApplyFieldEffectPresetC", "ZeroTriggerValue",
        // the party stash
        "OpenSoloBattleEntry", "OpenItemStorage", "OpenShop", "OpenSavePoint", "RestoreStashedParty",
        "WaitVariableMilliseconds", "ShowWeightedRandomMessage", "ShowTimedBanner", "SwitchFieldSceneSet",
        "StopLoopingSounds",
        // scene state, UI panels and the scored choice
        "EnterSceneState12", "EnterSceneState11", "RunViewActionA", "RunViewActionC", "WaitSceneUiSignal",
        "WaitSceneUiSignalOrMusic", "OpenSlotScreenAndEnd", "OpenPanelOverlay", "OpenRecordPanel",
        "ShowRecordPanelEntry", "CloseRecordPanel", "RunTimedPicker", "RunThreeRoundChoice",
        // the scroll panel
        "LoadScrollPanel", "WaitScrollPanelLoaded", "FillScrollPanel1", "FillScrollPanel7",
        "StartScrollPanel09", "StartScrollPanel80", "StartScrollPanel22", "WaitScrollPanelEnd"};
    // EXPECT and not ASSERT, so one run reports each missing name and does not stop at the first.
    for (const std::string& name : names)
        EXPECT_TRUE(EventCommands::Table().contains(name)) << name;
}

TEST_F(EventCommandsTest, TheScrollPanelFillsAndStartsAreRegisteredOncePerList) {
    EXPECT_EQ(CountPrefixed("FillScrollPanel"), 7u);
    EXPECT_EQ(CountPrefixed("StartScrollPanel"), 7u);
    EXPECT_EQ(CountPrefixed("StartPerformance"), 45u)
        << "14 each of kinds 0, 2 and 3, two of kind 1, and kind 4";
    EXPECT_EQ(CountPrefixed("StartSpotlight"), 8u);
}

TEST_F(EventCommandsTest, TheFixedConstantsHoldTheirValues) {
    const auto& bits = EventCommands::CharacterBitByNumber();
    // Fifteen numbers with one bit each. The checked ends fit 1 << (number - 1): number 1 gives 1
    // and number 15 gives 1 << 14 = 16384.
    EXPECT_EQ(bits.size(), 15u);
    EXPECT_FALSE(bits.contains(0));
    EXPECT_FALSE(bits.contains(16));
    EXPECT_EQ(bits.at(1), 1);
    EXPECT_EQ(bits.at(15), 16384);

    const auto& enemies = EventCommands::EnemyIdTable();
    // The count fits the keys 1 to 255 without 56, 65 and 188, which makes 252, plus the key 551.
    EXPECT_EQ(enemies.size(), 253u);
    EXPECT_EQ(enemies.at(551), 960) << "not 551 + 799";
    // Both ends lie 799 above their key: 1 + 799 = 800 and 255 + 799 = 1054. Key 551 breaks the
    // pattern, so the table cannot be replaced by that sum.
    EXPECT_EQ(enemies.at(1), 800);
    EXPECT_EQ(enemies.at(255), 1054);
    for (const int missing : {56, 65, 188, 256})
        EXPECT_FALSE(enemies.contains(missing)) << missing;

    const auto& ramp = EventCommands::SpeedRamp();
    // ASSERT, because the lines below index up to ramp[5].
    ASSERT_EQ(ramp.size(), 6u);
    EXPECT_EQ(ramp[0].From, 224);
    EXPECT_EQ(ramp[0].To, 240);
    // The speeds checked here are multiples of 16: 224 = 14 * 16, 240 = 15 * 16 and 608 = 38 * 16.
    EXPECT_EQ(ramp[5].To, 38 * 16);
    EXPECT_EQ(ramp[0].Duration, 2.56f);

    const auto& keys = EventCommands::EnvelopeKeys();
    ASSERT_EQ(keys.size(), 4u);
    // The key is a double that was widened from a float. 1.4f widens to about 1.39999998, so
    // comparing it with the double 1.4 would fail.
    EXPECT_EQ(keys[1].x, static_cast<double>(1.4f));
    EXPECT_NE(keys[1].x, 1.4) << "a single-precision time widened";
    EXPECT_EQ(keys[2].x, static_cast<double>(8.6f));
    EXPECT_EQ(keys[3].x, static_cast<double>(9.999999f));
    // The last key lies just short of 10 even after rounding to single precision.
    EXPECT_LT(keys[3].x, 10.0);
    EXPECT_EQ(EventCommands::SlotByNumberA().at(14), 22);
    EXPECT_EQ(EventCommands::SlotByNumberB().at(12), 31);
}

TEST_F(EventCommandsTest, TheFlightKeyTablesStartAtZeroAndNeverGoBackInTime) {
    const auto& tables = EventCommands::FlightKeys();
    EXPECT_EQ(tables.size(), 79u);
    for (const auto& [name, keys] : tables) {
        SCOPED_TRACE(name);
        // front() on an empty list is undefined, so an empty table has to end the test here.
        ASSERT_FALSE(keys.empty());
        EXPECT_EQ(keys.front().x, 0.0);
        // Equal neighbouring times are allowed, so two keys may share a moment; only a step back
        // in time fails.
        for (std::size_t i = 1; i < keys.size(); ++i)
            EXPECT_GE(keys[i].x, keys[i - 1].x);
    }
    EXPECT_FALSE(tables.contains("15Z")) << "the descent flights have no altitude table";
    EXPECT_EQ(tables.at("01X").size(), 5u);
    EXPECT_EQ(tables.at("19Y").size(), 17u);
    // EXPECT_EQ compares the doubles exactly. Tidying the table's value to 628.7 would change its
    // last bit and fail here.
    EXPECT_EQ(tables.at("24X")[1].y, 628.6999999999999);
    EXPECT_EQ(tables.at("29Y")[1].y, -502.4000000000001);
    EXPECT_EQ(tables.at("22Z").back().x, 26.0);
}

TEST_F(EventCommandsTest, TheQuizResultsAreKeyedBySumsOfThreeScores) {
    // A result's key is the sum of the three scores that A, B and C point at. "low" gets 1 + 2 + 4
    // = 7 and "high" gets 512 + 1024 + 2048 = 3584. With powers of two, different choices cannot
    // give the same sum.
    const game::EventCommandData data = EventCommands::ReadData(
        R"({"QuizScores": [1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048],
            "QuizResults": [{"A": 0, "B": 1, "C": 2, "Text": "low"}, {"A": 9, "B": 10, "C": 11, "Text": "high"}],
            "FrameTexts": ["a", "b", "c", "d"]})");
    EXPECT_EQ(data.QuizResultTexts.size(), 2u);
    EXPECT_EQ(data.QuizResultTexts.at(7), "low");
    EXPECT_EQ(data.QuizResultTexts.at(3584), "high");
    // The four texts are not stored at their own positions: the second is found at index 3 and the
    // last at index 13.
    EXPECT_EQ(data.FrameNames[3], "b");
    EXPECT_EQ(data.FrameNames[13], "d");
    EXPECT_EQ(data.LevelBonusTable[31], 0) << "a list the text leaves out holds zeros";
}

TEST_F(EventCommandsTest, ContentTablesOfTheWrongShapeAreRefusedByName) {
    // Two lists of the wrong shape and one result whose C is 12. The twelve scores have the
    // indices 0 to 11, so 12 is one past the end.
    for (const char* text : {R"({"LevelBonusTable": [1, 2, 3]})", R"({"IdTableG": [1, 2]})",
                             R"({"QuizResults": [{"A": 0, "B": 1, "C": 12, "Text": "x"}]})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(EventCommands::ReadData(text), eng::ArgumentException);
    }
    // Caught by hand because the message matters here: it has to name the table that was refused.
    // FAIL() covers the case where nothing is thrown.
    try {
        EventCommands::ReadData(R"({"TriggerTiles": [{"X": 1, "Y": 2}]})");
        FAIL();
    } catch (const eng::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("TriggerTiles"), std::string::npos);
    }
}

TEST_F(EventCommandsTest, TheSampleContentTablesAreReadFromTheDataFolder) {
    const game::EventCommandData& data = EventCommands::Data();
    EXPECT_EQ(data.LevelBonusTable[2], 1);
    EXPECT_EQ(data.QuizResultTexts.size(), 25u);
    // Each quiz option takes a bit of its own, so a pick leaves the others listed, and the options picked in
    // their order (the second, third and fourth scored in rounds 1 to 3) find the special result.
    EXPECT_EQ(data.IdTableE, (std::array<std::int32_t, 4>{1, 2, 4, 8}));
    // The scores lie in rounds of four, so an option is found at 4 * round + option, both counted
    // from 0: index 1, then 4 + 2 = 6, then 8 + 3 = 11.
    EXPECT_EQ(data.QuizResultTexts.at(data.QuizScores[1] + data.QuizScores[4 + 2] + data.QuizScores[8 + 3]),
              data.QuizSpecialResult);
    EXPECT_EQ(data.TextValueTable.at("story.rumour.good"), 67);
    EXPECT_EQ(data.DefaultNameKey, "chara.ada");
    EXPECT_EQ(data.CountdownWarningEvent, "countdown_warning");
    EXPECT_EQ(data.ToggleGroupA2.size(), 11u);
    // The sample files must be read without a single warning in the console.
    EXPECT_EQ(console().Count(eng::LogType::Warning), 0u);
}

}  // namespace
