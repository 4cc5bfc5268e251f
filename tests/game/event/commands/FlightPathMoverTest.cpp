/*
 * A FlightPathMover is driven directly here, without a script: a test builds it from x and y
 * curves and an optional climb curve, calls Start, then advances one engine frame and calls Update
 * in turn. What the mover works out goes to the mount's transform and tilt, and to FlightView,
 * which the fixture installs as the script provider and which records the calls in order. Frames
 * have a fixed length of 1/60 s, so the expected values can be counted in frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/event/commands/FlightPathMover.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/field/actors/TiltActor.h"
#include "game/field/events/IEventScriptProvider.h"
#include "support/EngineTest.h"

namespace flight_mover_test {

using game::FlightPathMover;
using game::ValueRange;

// The map view: every flight value it is handed, in call order.
class FlightView : public game::IEventScriptProvider {
public:
    std::optional<std::string> GetScriptText(const std::string&) override { return std::nullopt; }
    bool IsPrefixFlagSet() const override { return false; }
    void SetFlightHeading(float degrees) override {
        calls.push_back("heading");
        heading = degrees;
    }
    void SetFlightBank(float value) override {
        calls.push_back("bank");
        bank = value;
    }
    // Only the fact and place of the call are recorded; the altitude value itself is dropped.
    void SetFlightAltitude(float) override { calls.push_back("altitude"); }
    void SetFlightPitch(float value) override {
        calls.push_back("pitch");
        pitch = value;
    }
    void SetTiltDirections(float turn, float climb) override {
        // Whole floats are printed without a decimal point, so -1.0f and 0.0f give "tilt -1 0",
        // the form the tests compare with.
        calls.push_back(fmt::format("tilt {} {}", turn, climb));
    }
    std::vector<std::string> calls;
    // Starts outside the range of headings, so a check for a large heading fails if none was ever
    // handed over.
    float heading = -1.0f;
    float bank = 0.0f;
    float pitch = 0.0f;
};

constexpr double kMoverFrame = 1.0 / 60.0;

class FlightPathMoverTest : public EngineTest {
protected:
    FlightPathMoverTest() {
        // The provider returns the address of the member, so a test may assign a new FlightView to
        // reset the record and the mover still reaches the same object.
        game::EventCommandSeams::Current().scriptProvider = [this] { return &view; };
        mount = eng::GameObject::Create("Mount")->AddComponent<game::TiltActor>();
    }
    // Advances engine time only. The mover is not a component here and moves only when the test
    // calls Update afterwards.
    void Frame() {
        host.SetNextFrameDuration(kMoverFrame);
        Frames(1);
    }
    eng::Vector3 Position() const { return mount->transform()->position(); }

    FlightView view;
    game::TiltActor* mount = nullptr;
};

TEST_F(FlightPathMoverTest, TheFollowerStartsOnTheFirstFrameAtLeastTheLeadAfterStart) {
    struct Lead {
        float seconds;
        int frame;
    };
    // One frame lasts about 0.0167 s, so a lead of 0.016 s is reached on frame 1. A lead of 0.04 s
    // is not yet reached after two frames (0.033 s) but is after three (0.05 s).
    for (const Lead lead : {Lead{0.016f, 1}, Lead{0.04f, 3}}) {
        SCOPED_TRACE(lead.seconds);
        // The mount is shared by both passes, so it is put back to a place off the curves, where
        // any early movement would show. The curves give only x and y, so the depth of 7 must
        // survive.
        mount->transform()->set_position({-5.0f, -5.0f, 7.0f});
        FlightPathMover mover({{0, 0}, {1, 10}, {2, 20}}, {{0, 0}, {1, 0}, {2, 0}}, nullptr, 0.3,
                              lead.seconds, 30.0f, mount, 0.1f);
        mover.Start();
        for (int frame = 1; frame < lead.frame; ++frame) {
            Frame();
            EXPECT_TRUE(mover.Update());
            EXPECT_FALSE(mover.IsFollowerStarted()) << frame;
            EXPECT_EQ(Position(), (eng::Vector3{-5.0f, -5.0f, 7.0f})) << "the mount waits";
        }
        Frame();
        EXPECT_TRUE(mover.Update());
        EXPECT_TRUE(mover.IsFollowerStarted());
        // The start time is the time of the frame that noticed the lead had passed, not the start
        // plus the lead. The following curves so begin at their first key.
        EXPECT_FLOAT_EQ(mover.FollowerStartTime(), eng::Time::time());
        EXPECT_FLOAT_EQ(Position().z, 7.0f) << "its depth is kept";
    }
}

TEST_F(FlightPathMoverTest, TheFlightEndsWhenTheFollowingCurvesEndAtTheLastKeysAndThenDoesNothing) {
    FlightPathMover mover({{0, 0}, {1, 10}, {2, 20}}, {{0, 5}, {1, 5}, {2, 5}}, nullptr, 0.3, 0.016f, 0.0f,
                          mount, 0.1f);
    mover.Start();
    int frames = 0;
    while (!mover.IsFinished() && frames < 200) {
        Frame();
        EXPECT_TRUE(mover.Update());
        ++frames;
    }
    ASSERT_TRUE(mover.IsFinished());
    // Two seconds are 120 frames, and the lead of 0.016 s uses up one frame before them, which
    // makes 121.
    EXPECT_NEAR(frames, 121, 1) << "2 s of curves, started a frame later";
    // The update that finishes the flight still returns true; only the calls after it return
    // false.
    EXPECT_FALSE(mover.Update());
    const eng::Vector3 at = Position();
    // Near its end x changes by about 10 a second, or 0.17 in a frame, and the tolerance just
    // covers that. The y curve is flat, so it is compared without such room.
    EXPECT_NEAR(at.x, 20.0f, 0.2f);
    EXPECT_FLOAT_EQ(at.y, 5.0f);
}

// The mount flies north while its x swings from rising to falling in a narrow corner: the heading passes
// from about 359 to about 1 degree in one frame, a turn of 2 degrees, so the bank moves one step towards the
// limit and the turn is to the left (-1).
TEST_F(FlightPathMoverTest, ATurnAcrossNorthIsASmallTurnAndABankLimitOfZeroKeepsTheBankLevel) {
    for (const float limit : {30.0f, 0.0f}) {
        SCOPED_TRACE(limit);
        // Clears the heading of the previous pass, which ended below 30 and would make the loop
        // below stop at once.
        view = FlightView{};
        FlightPathMover mover({{0, 0}, {1, 1}, {2, 0}}, {{0, 0}, {1, 50}, {2, 100}}, nullptr, 0.01, 0.016f,
                              limit, mount, 0.1f);
        mover.Start();
        Frame();
        mover.Update();
        ASSERT_GT(view.heading, 330.0f);
        int frames = 0;
        // Starts at zero, so only a negative bank can lower it. Plain subtraction of 359 from 1
        // gives -358 instead of 2 and would bank the mount to the wrong side.
        float lowestBank = 0.0f;
        while (view.heading > 30.0f && frames++ < 120) {
            Frame();
            mover.Update();
            lowestBank = std::min(lowestBank, view.bank);
        }
        ASSERT_LT(view.heading, 30.0f) << "the heading crossed north";
        EXPECT_EQ(mover.TurnDirection(), -1.0f);
        EXPECT_EQ(lowestBank, 0.0f) << "never banked the other way round";
        if (limit > 0.0f)
            EXPECT_GT(view.bank, 0.0f);
        else
            EXPECT_EQ(view.bank, 0.0f);
    }
}

TEST_F(FlightPathMoverTest, BankMovesAtFivePerSecondAndPitchAtTwentySevenUpToItsLimit) {
    // A steady turn (no dead zone) while climbing steadily.
    std::vector<ValueRange> climb{{0, 0}, {1, 100}, {2, 200}};
    FlightPathMover flight({{0, 0}, {1, 10}, {2, 0}}, {{0, 0}, {1, 10}, {2, 20}}, &climb, 1.0, 0.016f, 30.0f,
                           mount, 0.0f);
    flight.Start();
    Frame();
    flight.Update();
    ASSERT_TRUE(flight.IsFollowerStarted());
    // 27 a second is 0.45 in a frame, and the first following frame already takes that full step.
    EXPECT_FLOAT_EQ(flight.Pitch(), 27.0f / 60.0f) << "the first following frame climbs";
    EXPECT_EQ(flight.ClimbDirection(), 1.0f);
    const float bankBefore = flight.Bank();
    for (int i = 0; i < 30; ++i) {
        Frame();
        flight.Update();
    }
    // Measured as a difference, so the bank reached on the first frame does not matter. Thirty
    // frames at 5 a second give 2.5, far below the limit of 30.
    EXPECT_NEAR(flight.Bank() - bankBefore, 30 * 5.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(flight.Pitch(), 31 * 27.0f / 60.0f, 1e-3f);
    // These frames bring the total to 71. Unlimited, the pitch would be 31.95, but it reaches 27
    // after 60 frames and must stay there.
    for (int i = 0; i < 40; ++i) {
        Frame();
        flight.Update();
    }
    EXPECT_FLOAT_EQ(flight.Pitch(), 27.0f) << "held at its limit";
    // Emptied so that the list compared below holds the calls of a single update.
    view.calls.clear();
    Frame();
    flight.Update();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"heading", "bank", "altitude", "pitch",
                                                    fmt::format("tilt {} {}", flight.TurnDirection(), 1.0f)}))
        << "handed over in this order";
}

TEST_F(FlightPathMoverTest, AMoverThatIsNotDrivingStillHandsItsBankAndTiltButNotThePosition) {
    // Placed away from the start of the curves at 0, 0, so that a single write of the position
    // would be noticed.
    mount->transform()->set_position({-5.0f, -5.0f, 0.0f});
    std::vector<ValueRange> climb{{0, 0}, {1, 100}, {2, 200}};
    FlightPathMover mover({{0, 0}, {1, 10}, {2, 0}}, {{0, 0}, {1, 10}, {2, 20}}, &climb, 1.0, 0.016f, 30.0f,
                          mount, 0.0f);
    // Set before Start, so the mover does not drive the mount on any frame of this test.
    mover.SetDriving(false);
    mover.Start();
    for (int i = 0; i < 10; ++i) {
        Frame();
        mover.Update();
    }
    EXPECT_EQ(Position(), (eng::Vector3{-5.0f, -5.0f, 0.0f}));
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "heading"), 0);
    EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "altitude"), 0);
    EXPECT_GT(view.bank, 0.0f) << "the bank of its turn";
    // The tilt is the last call of an update, so the final entry holds the newest directions. The
    // climb curve rises, yet the climb direction is 0 because the mover is not driving.
    EXPECT_EQ(view.calls.back(), "tilt -1 0") << "turning, with no climb while not driving";
    EXPECT_EQ(mount->TurnDirection(), -1.0f) << "the tilting mount holds them too";
    EXPECT_EQ(mount->ClimbDirection(), 0.0f);
}

}  // namespace flight_mover_test
