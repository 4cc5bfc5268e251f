/*
 * Checks the BattleUtility helpers that work on units and their results: strike counts and result
 * classes, lookup of a unit by its parameters, gauge speeds, number popups with their sounds, and
 * the halving of split amounts. The fixture keeps one foe in slot 0 of the shared BattleActivity
 * and loads the constants and rows that the helpers read. Tests steer the rest through BattleSeams
 * callbacks tied to local variables. The sound tests differ in whether a SoundManager exists,
 * which decides if a sound request can be served at all.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/AssetPathRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundKind.h"
#include "game/system/sound/SoundManager.h"

namespace {

using game::BattleUtility;
using game::ConditionRecord;
using party_test::Line;

// Borrows the status given to it, so whoever creates the foe has to keep that status alive for
// longer.
class BattleUtilityUnitsFoe final : public game::BattleUnit {
public:
    explicit BattleUtilityUnitsFoe(game::BattleUnitStatus* status) : BattleUnit(kEnemySide, nullptr) {
        SetParametersPointer(status);
    }
};

// Condition rows 50 (id 15, slow) and 51 (id 16, fast); a foe in slot 0 stands in the battle.
class BattleUtilityUnitsTest : public PartyDataTest {
protected:
    void SetUp() override {
        std::string conditions = "header\n";
        for (const auto& [row, id] : std::vector<std::tuple<int, int>>{{50, 15}, {51, 16}})
            conditions += Line<ConditionRecord>({{0, row}, {1, id}}) + "\n";
        WriteTable("condition", conditions);
        // Two paths of group 7, id 3: the first in table order gives the position key.
        WriteTable("asset_path", "header\n" + Line<game::AssetPathRecord>({{0, 1}, {1, 7}, {2, 3}, {4, 40}}) +
                                     "\n" + Line<game::AssetPathRecord>({{0, 2}, {1, 7}, {2, 3}, {4, 41}}) +
                                     "\n" + Line<game::AssetPathRecord>({{0, 3}, {1, 3}, {2, 7}, {4, 42}}) +
                                     "\n");
        // The three boundaries repeat the table that the strike test passes by hand, so both ways
        // of reading them must agree. The popup keys are given different sounds, 7 and 8, so that
        // a test can tell which was asked for.
        Load({{"StrikeBoundary1", 2},
              {"StrikeBoundary2", 4},
              {"StrikeBoundary3", 8},
              {BattleUtility::kZeroPopupSeKey, 7},
              {BattleUtility::kAlternatePopupSeKey, 8}});
        foe = std::make_unique<BattleUtilityUnitsFoe>(&status);
        foe->SetSlotIndex(0);
        // The shared list takes a raw pointer to a unit the fixture owns, which is why TearDown
        // has to empty it.
        game::BattleActivity::Instance().EnemyUnits().push_back(foe.get());
    }
    void TearDown() override {
        // The list outlives the fixture; without this it would keep a pointer to the destroyed foe
        // for the next test.
        game::BattleActivity::Instance().EnemyUnits().clear();
        PartyDataTest::TearDown();
    }

    // Declared ahead of the foe that points to it, because members are destroyed in reverse order
    // and the foe must go first.
    game::BattleUnitStatus status;
    std::unique_ptr<BattleUtilityUnitsFoe> foe;
};

TEST_F(BattleUtilityUnitsTest, StrikeCountsAndWindowsFollowTheBoundaries) {
    const std::vector<std::int32_t> table{2, 4, 8};
    // The count is one more than the number of boundaries passed: 5 has passed 2 and 4, giving 3;
    // 9 has passed all three, giving 4; 1 has passed none.
    EXPECT_EQ(BattleUtility::GetStrikeCountIn(5, table), 3);
    EXPECT_EQ(BattleUtility::GetStrikeCountIn(9, table), 4);
    EXPECT_EQ(BattleUtility::GetStrikeCountIn(1, table), 1);
    EXPECT_EQ(BattleUtility::GetStrikeCount(5, foe.get()), 3) << "a foe reads the standard table";

    // No results at all count as class 3. Otherwise one result decides for the whole list,
    // wherever it stands: 5 wins over 2 and 3, 1 over 0 and 2, and 2 over 3.
    EXPECT_EQ(BattleUtility::ClassifyResults({}), 3);
    EXPECT_EQ(BattleUtility::ClassifyResults({3, 3, 2}), 2);
    EXPECT_EQ(BattleUtility::ClassifyResults({2, 0, 1}), 1);
    EXPECT_EQ(BattleUtility::ClassifyResults({2, 5, 3}), 5);

    // Window 1 is the first result; window 2 the results 3 and 4; window 4 everything after the eighth.
    const std::vector<std::int32_t> results{3, 2, 1, 3, 3, 3, 3, 3, 0};
    EXPECT_EQ(BattleUtility::ClassifyWindowIn(results, 1, table), 3);
    // Results 3 and 4 are 1 and 3, and 1 decides.
    EXPECT_EQ(BattleUtility::ClassifyWindowIn(results, 2, table), 1);
    EXPECT_EQ(BattleUtility::ClassifyWindowIn(results, 3, table), 3);
    EXPECT_EQ(BattleUtility::ClassifyWindowIn(results, 4, table), 0);
    // Three boundaries make four windows, numbered from 1, so 0 and 5 are the nearest numbers
    // outside the range.
    for (std::int32_t bad : {0, 5})
        EXPECT_THROW(BattleUtility::ClassifyWindowIn(results, bad, table), eng::ArgumentOutOfRangeException)
            << bad;
}

TEST_F(BattleUtilityUnitsTest, ParametersOfNoUnitNameNoUnitEvenBesideAUnitWithKeyZero) {
    EXPECT_EQ(BattleUtility::GetParameterKey(&status), 0);
    EXPECT_EQ(BattleUtility::FindUnitOfParameter(&status), foe.get());
    game::BattleUnitStatus stray;
    // The stray status has the same key, 0, as the foe in slot 0. A lookup by key alone would
    // return that foe, so the status itself has to be matched.
    EXPECT_EQ(BattleUtility::GetParameterKey(&stray), 0);
    EXPECT_EQ(BattleUtility::FindUnitOfParameter(&stray), nullptr);
    EXPECT_EQ(BattleUtility::FindUnitOfParameter(nullptr), nullptr);
    EXPECT_EQ(BattleUtility::GetPartyMemberIndex(&status), 1) << "a foe's parameters";
    EXPECT_EQ(BattleUtility::GetUnitMemberIndex(nullptr), 1);
}

TEST_F(BattleUtilityUnitsTest, APositionKeyIsTheFirstMatchingAssetPathsValue) {
    EXPECT_EQ(BattleUtility::GetPositionKey(7, 3), 40);
    EXPECT_EQ(BattleUtility::GetPositionKey(3, 7), 42) << "group and id are not interchangeable";
    // A try block is used instead of EXPECT_THROW because the message is checked as well: it has
    // to name the group and id that were not found.
    try {
        BattleUtility::GetPositionKey(7, 4);
        ADD_FAILURE() << "a missing record is an error";
    } catch (const game::DataNotFoundException& error) {
        EXPECT_NE(std::string(error.what()).find("7, 4"), std::string::npos) << error.what();
    }
}

TEST_F(BattleUtilityUnitsTest, SpeedsRowsAndFactors) {
    const std::vector<std::tuple<int, float>> factors{{0, 0.5f}, {1, 0.75f}, {2, 1.0f},
                                                      {3, 1.5f}, {4, 2.0f},  {7, 1.0f}};
    // Setting 7 has no factor of its own and falls back to 1.
    for (const auto& [setting, factor] : factors)
        EXPECT_FLOAT_EQ(BattleUtility::GetBattleSpeedFactor(setting), factor) << setting;
    EXPECT_EQ(BattleUtility::OtherRow(1), 2);
    EXPECT_EQ(BattleUtility::OtherRow(0), 1);
    EXPECT_EQ(BattleUtility::OtherRow(2), 1);

    status.SetBaseValue(game::ParameterKind::Kind5, 12);
    EXPECT_FLOAT_EQ(BattleUtility::GetGaugeSpeed(*foe, 0), 32.0f);
    BattleUtility::ConditionList both{data->Get<ConditionRecord>(51), data->Get<ConditionRecord>(50)};
    // The list names fast first, so the result of 8 shows that list order does not decide.
    EXPECT_FLOAT_EQ(BattleUtility::GetSpeedByConditions(both), 8.0f) << "slow wins over fast";
    EXPECT_FLOAT_EQ(BattleUtility::GetSpeedByConditions({data->Get<ConditionRecord>(51)}), 32.0f);

    // A speed factor of 0 or below divides by 1.
    float factor = 0.0f;
    // The callback reads the local variable at each call, so the assignments below take effect at
    // once.
    game::BattleSeams::Current().speedFactor = [&factor] { return factor; };
    EXPECT_FLOAT_EQ(BattleUtility::GetGaugeSpeed(*foe, 1), 16.0f);
    factor = -2.0f;
    EXPECT_FLOAT_EQ(BattleUtility::GetGaugeSpeed(*foe, 2), 6.0f);
    factor = 0.5f;
    EXPECT_FLOAT_EQ(BattleUtility::GetGaugeSpeed(*foe, 3), 4.0f);
}

TEST_F(BattleUtilityUnitsTest, AHealingPopupStopsAtMinus9999AndPlaysNoSound) {
    // No sound manager runs: a popup that played a sound would fail.
    const auto healing = BattleUtility::ShowHpPopup(foe.get(), -12000, true, false);
    EXPECT_EQ(healing.shownValue, -9999);
    EXPECT_TRUE(healing.healing);
    // The floor belongs to healing only: the same amount shown as damage keeps its full value.
    EXPECT_EQ(BattleUtility::ShowHpPopup(foe.get(), -12000, false, false).shownValue, -12000);
    // Id 0 means no sound, so the call has to return without needing the sound manager that is
    // absent here.
    EXPECT_NO_THROW(BattleUtility::PlaySe(0, 0.0f));
}

TEST_F(BattleUtilityUnitsTest, AnObjectsNumberKeepsItsValueAndHealingDoesNotSilenceIt) {
    auto* sound = eng::GameObject::Create("Sound")->AddComponent<game::SoundManager>();
    // A sound asked for: a playback of the effect, or the warning that the effect could not be played.
    const auto played = [this, sound](int id) {
        // Both outcomes are added up, so the count rises whether or not the effect could really be
        // played in the test environment.
        std::size_t count =
            console().Count(eng::LogType::Warning, "sound effect " + std::to_string(id) + " was not played");
        for (const auto& [handle, playback] : sound->playbacks.entries)
            if (playback->Entry() != nullptr && playback->Entry()->Kind() == game::SoundKind::Effect &&
                playback->Entry()->Id() == id)
                ++count;
        return count;
    };
    // GetPan throws while no camera size is supplied, so one is set before any number that may
    // play a sound.
    game::BattleSeams::Current().cameraOrthographicSize = [](std::int32_t) { return 5.0f; };
    eng::GameObject* source = eng::GameObject::Create("number source");
    eng::GameObject* parent = eng::GameObject::Create("numbers");
    struct Case {
        int value;
        bool healing;
        bool alternate;
        int sound;
    };
    // Only a value of 0 asks for a sound: 7 normally, 8 with the alternate flag, even when the
    // number is a healing one. Other values stay silent.
    const Case cases[] = {
        {0, true, false, 7}, {0, false, true, 8}, {-12000, true, false, 0}, {12, false, false, 0}};
    for (const Case& c : cases) {
        // Playbacks and warnings from earlier cases are still counted, so each case is judged by
        // the increase and not by the total.
        const std::size_t zeroBefore = played(7);
        const std::size_t alternateBefore = played(8);
        const auto popup =
            BattleUtility::ShowObjectNumber(source, parent->transform(), c.value, c.healing, c.alternate);
        EXPECT_EQ(popup.shownValue, c.value) << "no floor at -9999";
        EXPECT_EQ(popup.object, source);
        EXPECT_EQ(popup.parent, parent->transform());
        // Both sounds are checked in each case, so the alternate one has to replace the normal one
        // and not play beside it.
        EXPECT_EQ(played(7) - zeroBefore, c.sound == 7 ? 1u : 0u) << c.value << " " << c.healing;
        EXPECT_EQ(played(8) - alternateBefore, c.sound == 8 ? 1u : 0u) << c.value << " " << c.alternate;
    }
}

TEST_F(BattleUtilityUnitsTest, ActionChecksAndCleanUps) {
    game::BattleAction action;
    action.actor = foe.get();
    EXPECT_TRUE(BattleUtility::CanRunCommandAction(action, true)) << "no command: no check";
    EXPECT_TRUE(BattleUtility::CanRunAction(action, true));
    // The action has no commands or items. It passed with its initial source, but source 2 demands
    // an item, and source 7 is refused as well.
    action.commandSource = 2;
    EXPECT_FALSE(BattleUtility::CanRunAction(action, true)) << "an item action without its item";
    action.commandSource = 7;
    EXPECT_FALSE(BattleUtility::CanRunAction(action, true));

    // An empty list yields 0, so a caller need not test for it before asking for the average.
    EXPECT_EQ(BattleUtility::AverageColumn12({}), 0);

    int cancelled = 0;
    game::BattleSeams& seams = game::BattleSeams::Current();
    seams.cancelUnitActions = [&cancelled](game::BattleUnit&, std::int32_t) { ++cancelled; };
    bool acting = false;
    // This callback is the gate: the cancel callback may be reached only when it answers true,
    // which the counter below makes visible.
    seams.isUnitActingOrWaiting = [&acting](const game::BattleUnit&) { return acting; };
    BattleUtility::CancelUnitActions(*foe, 0);
    EXPECT_EQ(cancelled, 0) << "a unit neither waiting nor acting keeps everything";
    acting = true;
    BattleUtility::CancelUnitActions(*foe, 0);
    EXPECT_EQ(cancelled, 1);
}

}  // namespace

TEST_F(BattleUtilityUnitsTest, ASplitAmountIsHalvedOnlyInModeTwoForTheListedCommands) {
    std::int32_t count = 0;
    std::int32_t mode = 0;
    game::BattleSeams& seams = game::BattleSeams::Current();
    seams.formulaTargetCount = [&count] { return count; };
    seams.battleMode = [&mode] { return mode; };
    // {targets, battle mode, command int 1, amount shown}
    const std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>> cases{
        {2, 2, 14, 50},  {3, 2, 412, 50}, {2, 2, 19, 50},  {1, 2, 14, 101},
        {2, 1, 14, 101}, {2, 2, 13, 101}, {0, 2, 410, 101}};
    // Three things must hold together: at least two targets, mode 2 and a listed command such as
    // 14, 19 or 412. Halving drops the remainder, so 101 becomes 50; if a condition fails, as with
    // 1 target, mode 1 or command 13, 101 is returned whole.
    for (const auto& [targets, battleMode, key, expected] : cases) {
        count = targets;
        mode = battleMode;
        const auto command = master_test::MakeRecord<game::AbilityRecord>({{1, key}});
        EXPECT_EQ(BattleUtility::HalveForRule(command.get(), 101), expected)
            << targets << " targets, mode " << battleMode << ", command " << key;
    }
    // Without a command there is no number to look up, so the amount passes through unchanged.
    EXPECT_EQ(BattleUtility::HalveForRule(nullptr, 101), 101);
    seams.formulaTargetCount = nullptr;
    // Mode is still 2 from the last case and command 14 is a listed one, so the empty callback
    // must be handled without being called. The temporary record lives until the end of the
    // comparison, long enough for the raw pointer.
    EXPECT_EQ(BattleUtility::HalveForRule(master_test::MakeRecord<game::AbilityRecord>({{1, 14}}).get(), 101),
              101)
        << "no formula rules: nothing is split";
}
