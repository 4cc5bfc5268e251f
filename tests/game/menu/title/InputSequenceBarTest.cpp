/*
 * Checks which slots of a five-slot input bar are visible and how a slot draws its step. SetSteps
 * fills slots from the left and marks them used; ShowWindow then shows the used slots inside a
 * start and count, so the steps have to be set first. The parameterised test skips the bar's
 * methods and sets a step on one slot directly, comparing its arrows and glyph with a table.
 */
#include "game/menu/title/InputSequenceBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/CommandInputSlot.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "support/EngineTest.h"

namespace {

using game::CommandInputSlot;

eng::Image* SlotImage(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child->AddComponent<eng::Image>();
}

// A bar of five slots, each with its two arrow pictures and a glyph part.
class InputSequenceBarTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::CreateUI("Bar");
        bar = root->AddComponent<game::InputSequenceBar>();
        for (int i = 0; i < 5; ++i) {
            eng::GameObject* object = eng::GameObject::CreateUI("Slot");
            object->transform()->SetParent(root->transform(), false);
            auto* slot = object->AddComponent<CommandInputSlot>();
            slot->straightArrow = SlotImage(object, "Arrow");
            slot->diagonalArrow = SlotImage(object, "Diagonal");
            eng::GameObject* glyph = eng::GameObject::CreateUI("Glyph");
            glyph->transform()->SetParent(object->transform(), false);
            slot->glyph = glyph->AddComponent<game::KeyGuideEntry>();
            bar->slots.emplace_back(slot);
        }
    }
    // Reads each slot's own active flag in slot order, so one comparison covers the whole bar,
    // including slots that must stay hidden.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& slot : bar->slots)
            shown.push_back(slot->gameObject()->activeSelf());
        return shown;
    }
    // Expected colours come from the table by entry, so the checks don't depend on the table's
    // actual values.
    static eng::Color Colour(std::int32_t entry) { return game::UiColorTable::GetColor(entry); }

    game::InputSequenceBar* bar = nullptr;
};

TEST_F(InputSequenceBarTest, AWindowShowsOnlyTheUsedSlotsFromItsStartWithTheFirstHighlighted) {
    ASSERT_EQ(bar->SetSteps({0, 1, 2, 3}), 4);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_TRUE(bar->slots[3]->used);
    EXPECT_FALSE(bar->slots[4]->used);

    // Start 2 with count 3 covers slots 2, 3 and 4. Steps 2 and 3 are even and odd, so their
    // colours are read from the straight and the diagonal picture respectively.
    bar->ShowWindow(2, 3);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, true, false})) << "slot 4 holds no step";
    EXPECT_EQ(bar->slots[2]->straightArrow->color(), Colour(game::UiColorTable::kNormalText));
    EXPECT_EQ(bar->slots[3]->diagonalArrow->color(), Colour(game::UiColorTable::kDimmed));

    // Slot 2 was first in the previous window and is second in this one, so its colour has to go
    // from normal to dimmed; a window must recolour slots that were already visible.
    bar->ShowWindow(1, 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, false, false})) << "at most the count";
    EXPECT_EQ(bar->slots[2]->straightArrow->color(), Colour(game::UiColorTable::kDimmed));

    // 5 is one past the last slot. A start of -1 with count 3 would reach slots 0 and 1 if it were
    // clipped, yet nothing is shown: a start outside the bar hides everything and does not throw.
    for (const std::int32_t start : {5, 9, -1}) {
        bar->ShowWindow(start, 3);
        EXPECT_EQ(Shown(), std::vector<bool>(5, false)) << "start " << start;
    }
}

TEST_F(InputSequenceBarTest, NoStepsHideEverySlotAndTooManyAreRefused) {
    bar->SetSteps({4, 5});
    EXPECT_EQ(bar->SetSteps({}), 0);
    EXPECT_EQ(Shown(), std::vector<bool>(5, false));
    // This window spans the whole bar, so a used mark left over from the two earlier steps would
    // make its slot visible.
    bar->ShowWindow(0, 5);
    EXPECT_EQ(Shown(), std::vector<bool>(5, false)) << "the earlier steps' used marks are gone";

    // Six steps for five slots.
    EXPECT_THROW(bar->SetSteps({0, 0, 0, 0, 0, 0}), eng::ArgumentOutOfRangeException);
}

// At most one of straight and diagonal is true. Both false stands for a button, from which the
// test derives that the glyph must show; turn is in degrees about z and is read only for arrows.
struct StepCase {
    std::int32_t kind;
    bool straight;
    bool diagonal;
    float turn;
};

class CommandInputSlotStepTest : public InputSequenceBarTest,
                                 public ::testing::WithParamInterface<StepCase> {};

// Even directions use the straight picture, odd ones the diagonal; each pair is a quarter turn on from the
// one before; a button hides both arrows and shows its glyph.
TEST_P(CommandInputSlotStepTest, ADirectionDrawsOneArrowInItsPose) {
    const StepCase c = GetParam();
    CommandInputSlot& slot = *bar->slots[0];
    slot.SetStep(c.kind);
    EXPECT_EQ(slot.straightArrow->gameObject()->activeSelf(), c.straight);
    EXPECT_EQ(slot.diagonalArrow->gameObject()->activeSelf(), c.diagonal);
    EXPECT_EQ(slot.glyph->gameObject()->activeSelf(), !c.straight && !c.diagonal);
    if (c.straight || c.diagonal) {
        const eng::Image& shown = c.straight ? *slot.straightArrow : *slot.diagonalArrow;
        const eng::Quaternion expected = eng::Quaternion::Euler(0.0f, 0.0f, c.turn);
        const eng::Quaternion actual = shown.transform()->localRotation();
        // The absolute dot product of two unit quaternions is 1 when they describe the same
        // rotation. The sign must be dropped because q and -q are the same pose: 270 and -90
        // degrees give a dot product of -1.
        EXPECT_NEAR(std::abs(actual.x * expected.x + actual.y * expected.y + actual.z * expected.z +
                             actual.w * expected.w),
                    1.0f, 1e-4f);
    }
}

// The turn is the kind halved, rounded down, times 90: kind 5 gives 2 * 90 = 180 and kind 7 gives
// 3 * 90 = 270. Kinds 8 and 10 are buttons, so their turn goes unused.
INSTANTIATE_TEST_SUITE_P(Kinds, CommandInputSlotStepTest,
                         ::testing::Values(StepCase{0, true, false, 0.0f}, StepCase{1, false, true, 0.0f},
                                           StepCase{2, true, false, 90.0f}, StepCase{5, false, true, 180.0f},
                                           StepCase{7, false, true, 270.0f}, StepCase{8, false, false, 0.0f},
                                           StepCase{10, false, false, 0.0f}));

}  // namespace
