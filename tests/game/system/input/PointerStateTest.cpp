/*
 * Checks the state that one pointer keeps from frame to frame: its phase, the pressed, held and
 * released flags, the contact id and claim, and a short history of movement. The base class asks a
 * derived source for phase and position; here that source returns whatever the test stored. Each
 * simulated frame stores the new values, then steps the state, then refreshes the positions.
 */
#include "game/system/input/PointerState.h"

#include <gtest/gtest.h>

#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "support/EngineTest.h"

namespace {

using game::PointerState;

// A source the test feeds: the phase and position the next reads give.
class FedPointer final : public PointerState {
public:
    using PointerState::PointerState;
    std::int32_t fed = kNone;
    eng::Vector2 at{};

    std::int32_t ContactCount() const override { return fed == kNone ? 0 : 1; }
    std::int32_t ReadPhase() const override { return fed; }
    eng::Vector2 ReadPosition() const override { return at; }

    // The values must be stored before Step, which reads the phase. Step acts on the phase read
    // the time before, so a press or release shows up one call late.
    void Frame(std::int32_t nextPhase, eng::Vector2 nextAt) {
        fed = nextPhase;
        at = nextAt;
        Step();
        RefreshPositions();
    }
};

class PointerStateTest : public EngineTest {};

TEST_F(PointerStateTest, ANewPointerIsIdleAndUnclaimed) {
    FedPointer pointer(2);
    EXPECT_EQ(pointer.index(), 2);
    EXPECT_EQ(pointer.phase(), -1);
    EXPECT_EQ(pointer.pointerId(), -1);
    EXPECT_EQ(pointer.claimedBy(), -1);
    EXPECT_EQ(pointer.position(), eng::Vector2{});
    EXPECT_EQ(pointer.averageDelta(), eng::Vector2{});
    EXPECT_FALSE(pointer.pressed() || pointer.released() || pointer.held());
}

TEST_F(PointerStateTest, AOneFrameTapIsPressedOneStepLaterAndReleasedTheStepAfter) {
    // The mouse stands in for the device contact: button 0 down gives contact id 0.
    eng::InputScript::Current().SetKey(eng::KeyCode::Mouse0, true);
    Frames(1);
    FedPointer pointer(0);
    // The claim is set before the press to show that it lasts through the tap and is dropped, like
    // the contact id, on release.
    pointer.set_claimedBy(7);
    pointer.Frame(PointerState::kBegan, {10, 10});
    EXPECT_FALSE(pointer.pressed()) << "the began phase was only read";
    pointer.Frame(PointerState::kEnded, {10, 10});
    EXPECT_TRUE(pointer.pressed());
    EXPECT_EQ(pointer.pointerId(), 0);
    pointer.Frame(PointerState::kNone, {});
    EXPECT_TRUE(pointer.released());
    EXPECT_FALSE(pointer.pressed());
    EXPECT_EQ(pointer.pointerId(), -1);
    EXPECT_EQ(pointer.claimedBy(), -1);
    // Released lasts a single step; a further idle step clears it.
    pointer.Frame(PointerState::kNone, {});
    EXPECT_FALSE(pointer.released());
}

TEST_F(PointerStateTest, PositionsDeltasAndTheAveragedHistory) {
    FedPointer pointer(0);
    pointer.Frame(PointerState::kNone, {});
    pointer.Frame(PointerState::kBegan, {300, 40});
    EXPECT_EQ(pointer.delta(), eng::Vector2{}) << "the jump to the first position is no movement";
    EXPECT_EQ(pointer.pressPosition(), (eng::Vector2{300, 40}));
    // Five still frames fill the history with zeros. Two moves of 5 pixels then leave 0, 0, 0, 5,
    // 5, which averages to 2.
    for (int i = 0; i < 5; ++i)
        pointer.Frame(PointerState::kStationary, {300, 40});
    pointer.Frame(PointerState::kMoved, {305, 40});
    pointer.Frame(PointerState::kMoved, {310, 40});
    EXPECT_EQ(pointer.delta(), (eng::Vector2{5, 0}));
    EXPECT_EQ(pointer.averageDelta(), (eng::Vector2{2, 0})) << "ten pixels over a history of five";
    EXPECT_TRUE(pointer.held());

    pointer.Frame(PointerState::kEnded, {312, 41});
    EXPECT_EQ(pointer.releasePosition(), (eng::Vector2{312, 41}));

    // With no phase the position stays and zero deltas push the movement out of the history.
    for (int i = 0; i < 5; ++i)
        pointer.Frame(PointerState::kNone, {999, 999});
    EXPECT_EQ(pointer.position(), (eng::Vector2{312, 41}));
    EXPECT_EQ(pointer.averageDelta(), eng::Vector2{});
    for (const eng::Vector2& d : pointer.deltaHistory())
        EXPECT_EQ(d, eng::Vector2{});
}

}  // namespace
