/*
 * Checks the BattleUtility helpers that turn battle data into screen positions, sound pan, layers,
 * colours and popups, and the one that picks the first unhindered unit by slot. Constants and
 * condition rows come from tables written in SetUp, while camera, layer and popup answers come
 * from callbacks the tests put into BattleSeams. Several callbacks capture a local by reference,
 * so a test either changes the answer between two calls or records what the helper asked for.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Sprite.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/state/owned/BattleLayerNumber.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/system/config/ConfigManager.h"

namespace {

using game::BattleUtility;
using game::ConditionRecord;
using party_test::Line;

// An enemy unit that borrows its status and does not own it, so several foes can share one status
// and a null one can be passed. The status must outlive the foe.
class Foe final : public game::BattleUnit {
public:
    Foe(game::BattleUnitStatus* status, std::int32_t slot) : BattleUnit(kEnemySide, nullptr) {
        SetParametersPointer(status);
        SetSlotIndex(slot);
    }
};

// The formation constants of the sample, and a disabling condition (row 60) beside one that does not (61).
class BattleUtilityScreenTest : public PartyDataTest {
protected:
    void SetUp() override {
        WriteTable("condition", "header\n" + Line<ConditionRecord>({{0, 60}, {1, 3}, {19, 1}}) + "\n" +
                                    Line<ConditionRecord>({{0, 61}, {1, 15}}) + "\n");
        Load({{"FormationRow1X", 100},
              {"FormationRow2X", 116},
              {"FormationStepX", 8},
              {"FormationStepY", 24},
              {"FormationBaseY", 40},
              {"FormationKind5ShiftY", 16}});
    }
};

TEST_F(BattleUtilityScreenTest, FormationPositionsStepByRowAndShiftInKindFive) {
    std::int32_t kind = 0;
    // Captured by reference, so the later assignment of 5 reaches the helper without installing a
    // new callback.
    game::BattleSeams::Current().formationKind = [&kind] { return kind; };
    // {row, index, x, y}
    const std::vector<std::tuple<std::int32_t, std::int32_t, float, float>> cases{
        {1, 0, 100.0f, 40.0f}, {1, 2, 116.0f, -8.0f}, {2, 1, 124.0f, 16.0f}, {3, 1, 8.0f, 16.0f}};
    // x is the row's base plus 8 per index, y is 40 less 24 per index. Row 1, index 2 gives 100 +
    // 16 = 116 and 40 - 48 = -8. Row 3 has no base constant and starts from 0, so index 1 gives x
    // 8.
    for (const auto& [row, index, x, y] : cases) {
        const eng::Vector3 at = BattleUtility::GetFormationPosition(row, index);
        EXPECT_FLOAT_EQ(at.x, x) << row << "/" << index;
        EXPECT_FLOAT_EQ(at.y, y) << row << "/" << index;
        EXPECT_FLOAT_EQ(at.z, 0.0f);
    }
    // Here x and y take separate indices: 116 + 3 x 8 = 140 across, 40 - 1 x 24 = 16 up.
    const eng::Vector3 apart = BattleUtility::GetFormationPositionXY(2, 3, 1);
    EXPECT_FLOAT_EQ(apart.x, 140.0f);
    EXPECT_FLOAT_EQ(apart.y, 16.0f);

    kind = 5;
    // The same place gave -8 above; the shift of 16 brings it to 8.
    EXPECT_FLOAT_EQ(BattleUtility::GetFormationPosition(1, 2).y, 8.0f) << "kind 5 raises every member";
    game::FormationEntry member;
    member.SetPlacement(2);
    EXPECT_FLOAT_EQ(BattleUtility::GetLayoutValue(member, 0).x, 116.0f) << "the member's row picks the base";
}

TEST_F(BattleUtilityScreenTest, SpriteAnchorsOffsetByHalfTheBounds) {
    // 40 x 20 pixels at 10 per unit: half bounds 2 x 1.
    eng::Sprite* sprite = eng::Sprite::Create("s", eng::Rect(0, 0, 40, 20), eng::Vector2(0.5f, 0.5f), 10.0f);
    const std::vector<std::tuple<std::int32_t, float, float>> cases{
        {1, -2.0f, -1.0f}, {2, -2.0f, 0.0f}, {3, -2.0f, 1.0f}, {4, 0.0f, -1.0f},
        {5, 0.0f, 0.0f},   {6, 0.0f, 1.0f},  {7, 2.0f, -1.0f}, {8, 2.0f, 0.0f},
        {9, 2.0f, 1.0f},   {10, 0.0f, 0.0f}, {0, 0.0f, 0.0f}};
    // The anchors run in threes: 1 to 3 have x -2, 4 to 6 have 0, 7 to 9 have 2, and within each
    // three y goes -1, 0, 1. Anchors outside 1 to 9, tried here as 0 and 10, give no offset.
    for (const auto& [anchor, x, y] : cases) {
        const eng::Vector2 offset = BattleUtility::GetSpriteAlignOffset(sprite, anchor);
        EXPECT_FLOAT_EQ(offset.x, x) << anchor;
        EXPECT_FLOAT_EQ(offset.y, y) << anchor;
    }
    EXPECT_FLOAT_EQ(BattleUtility::GetSpriteAlignOffset(nullptr, 1).x, 0.0f);
}

TEST_F(BattleUtilityScreenTest, ThePanMapsCameraFourViewOntoPlusMinusAHalf) {
    // Both throwing checks have to come before the callbacks are installed below, since they rely
    // on no camera or layer source being set.
    EXPECT_THROW(BattleUtility::GetPan(eng::Vector3(0, 0, 0)), eng::NullReferenceException)
        << "no camera manager is a programming error";
    EXPECT_THROW(BattleUtility::GetScreenPointOfCamera3(), eng::NullReferenceException);

    eng::Screen::SetResolution(1600, 900, eng::FullScreenMode::Windowed);
    // The new resolution is only requested until this call; the 16:9 ratio it brings is what makes
    // the half view 16 units wide.
    eng::Screen::ApplyPending();
    game::BattleSeams& seams = game::BattleSeams::Current();
    std::int32_t askedEntry = -1;
    seams.cameraOrthographicSize = [&askedEntry](std::int32_t entry) {
        askedEntry = entry;
        return 9.0f;
    };
    // Half the view is 9 x 16 / 9 = 16 units.
    EXPECT_FLOAT_EQ(BattleUtility::GetPan(eng::Vector3(16.0f, 3.0f, 0.0f)), 0.5f);
    EXPECT_EQ(askedEntry, 4);
    // The pan is x over the whole view width of 32, so 20 gives 0.625 and a caller may receive
    // values beyond a half.
    EXPECT_GT(BattleUtility::GetPan(eng::Vector3(20.0f, 0.0f, 0.0f)), 0.5f) << "not clamped";
    EXPECT_FLOAT_EQ(BattleUtility::GetPan(eng::Vector3(-8.0f, 0.0f, 0.0f)), -0.25f);

    // Layers other than 3 report 1 x 1, so a helper that asked for the wrong layer could not
    // arrive at 192, half of 384.
    seams.layerSize = [](std::int32_t layer) {
        return layer == 3 ? std::pair<std::int32_t, std::int32_t>(384, 216)
                          : std::pair<std::int32_t, std::int32_t>(1, 1);
    };
    EXPECT_FLOAT_EQ(BattleUtility::GetScreenPointOfCamera3(), 192.0f);
    const eng::Vector3 edge = BattleUtility::GetRightEdgeRowPosition(2);
    EXPECT_FLOAT_EQ(edge.x, 192.0f);
    EXPECT_FLOAT_EQ(edge.y, 3.0f);

    // A layer or a view of no size gives the centre, not a division by zero.
    seams.layerSize = [](std::int32_t) { return std::pair<std::int32_t, std::int32_t>(384, 0); };
    EXPECT_FLOAT_EQ(BattleUtility::GetScreenPointOfCamera3(), 0.0f);
    // A size of 0 makes the view width 0 too, and the position of 16 that gave a half before now
    // gives 0.
    seams.cameraOrthographicSize = [](std::int32_t) { return 0.0f; };
    EXPECT_FLOAT_EQ(BattleUtility::GetPan(eng::Vector3(16.0f, 0.0f, 0.0f)), 0.0f);
}

TEST_F(BattleUtilityScreenTest, LayersComeFromTheComponentElseTheName) {
    // The mark sits five places before the end: "stage_a0001" -> 'a'.
    const std::vector<std::tuple<std::string, std::int32_t>> names{{"stage_a0001", 1}, {"stage_b0001", 2},
                                                                   {"stage_c0001", 3}, {"stage_d0001", 4},
                                                                   {"stage_x0001", 4}, {"abc", 4}};
    // In "stage_a0001", 11 characters long, the mark is at index 11 - 5 = 6. Unknown marks such as
    // 'x' fall back to layer 4, and so does "abc", which is too short to have a mark.
    for (const auto& [name, layer] : names)
        EXPECT_EQ(BattleUtility::GetLayerNumber(*eng::GameObject::Create(name)), layer) << name;

    eng::GameObject* parent = eng::GameObject::Create("stage");
    eng::GameObject* child = eng::GameObject::Create("stage_b0001");
    child->transform()->SetParent(parent->transform());
    EXPECT_FALSE(BattleUtility::HasChildInLayer1(parent));
    // By name the child belongs to layer 2, so only the component's number can make the next check
    // true.
    child->AddComponent<game::BattleLayerNumber>()->number = 1;
    EXPECT_TRUE(BattleUtility::HasChildInLayer1(parent)) << "the component wins over the name";
    EXPECT_FALSE(BattleUtility::HasChildInLayer1(nullptr));
}

TEST_F(BattleUtilityScreenTest, ColoursNamesAndPopups) {
    EXPECT_EQ(BattleUtility::GetColour(7), eng::Color(1.0f, 64.0f / 255.0f, 64.0f / 255.0f, 1.0f));
    EXPECT_EQ(BattleUtility::GetColour(3), BattleUtility::GetColour(12)) << "other indices share the default";

    game::ConfigManager::Instance().SetLanguageId(3);
    EXPECT_EQ(BattleUtility::GetLocalisedNameC(), std::string(BattleUtility::kLocalisedPrefixC) + "3");

    std::vector<std::int32_t> shown;
    game::BattleSeams::Current().showValuePopup = [&shown](std::int32_t value, eng::GameObject*,
                                                           eng::GameObject*) -> eng::GameObject* {
        shown.push_back(value);
        return nullptr;
    };
    // The callback records each value that reaches it; 0 and -4 are dropped before it is called,
    // which leaves 12 alone in the list.
    BattleUtility::ShowValuePopup(nullptr, nullptr, 0);
    BattleUtility::ShowValuePopup(nullptr, nullptr, -4);
    BattleUtility::ShowValuePopup(nullptr, nullptr, 12);
    EXPECT_EQ(shown, std::vector<std::int32_t>{12}) << "only values of 1 or more pop up";
}

TEST_F(BattleUtilityScreenTest, TheFirstUnhinderedUnitBySlot) {
    game::BattleUnitStatus held;
    held.Conditions().push_back(data->Get<ConditionRecord>(60));
    game::BattleUnitStatus slowed;
    slowed.Conditions().push_back(data->Get<ConditionRecord>(61));
    game::BattleUnitStatus clear;
    Foe heldFirst(&held, 0);
    Foe slowedLate(&slowed, 4);
    Foe clearLate(&clear, 4);
    Foe clearMiddle(&clear, 2);
    // Slot 0 would win, but its unit holds the disabling row 60. The other two share slot 4, and
    // slowedLate comes first in the list; its row 61 does not count against it.
    EXPECT_EQ(BattleUtility::FirstMatchingBySlot({&heldFirst, &slowedLate, &clearLate}), &slowedLate)
        << "a held unit is passed over; on a slot tie the list order holds";
    // Slot 2 beats slot 4 although it is listed second, so list order matters only on a tie.
    EXPECT_EQ(BattleUtility::FirstMatchingBySlot({&slowedLate, &clearMiddle}), &clearMiddle);
    EXPECT_EQ(BattleUtility::FirstMatchingBySlot({&heldFirst}), nullptr);
    Foe bare(nullptr, 1);
    EXPECT_THROW(BattleUtility::FirstMatchingBySlot({&bare}), eng::NullReferenceException);
}

}  // namespace
