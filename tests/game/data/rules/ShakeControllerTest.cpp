/*
 * Drives the shake controller frame by frame and checks the offsets it hands to a receiver. The
 * fixture builds and initializes one controller per test, and Recorder supplies a receiver that
 * appends each offset to a vector. Two tests start a pattern directly; the last goes through the
 * ShakeRequests singleton, whose Apply reaches the same controller. The vector is cleared between
 * the steps of a test so that a check sees just the offsets of the phase it is about.
 */
#include "game/data/rules/ShakeController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/data/rules/ShakeRequests.h"
#include "support/EngineTest.h"

namespace {

using game::ShakeController;

class ShakeControllerTest : public EngineTest {
protected:
    ShakeControllerTest() {
        shake = eng::GameObject::Create("Shake")->AddComponent<ShakeController>();
        shake->Initialize();
    }
    ShakeController::Receiver Recorder() {
        // The lambda captures the fixture, so the receiver must not be called after the test ends.
        return [this](float x, float y) { received.push_back(eng::Vector2{x, y}); };
    }

    ShakeController* shake = nullptr;
    std::vector<eng::Vector2> received;
};

TEST_F(ShakeControllerTest, PatternsShakeAlongTheirAxesOnly) {
    shake->SetReceiver(Recorder());
    for (int pattern : {0, 2}) {
        shake->Start(pattern, 0.0f);
        // Without this, pattern 0's horizontal offsets would fail pattern 2's check that x is
        // zero.
        received.clear();
        Frames(30);
        bool moved = false;
        for (const eng::Vector2& offset : received) {
            moved = moved || offset.x != 0.0f || offset.y != 0.0f;
            EXPECT_LE(std::abs(offset.x), 2.0f);
            EXPECT_LE(std::abs(offset.y), 2.0f);
            if (pattern == 0)
                EXPECT_EQ(offset.y, 0.0f);
            else
                EXPECT_EQ(offset.x, 0.0f);
        }
        // A stream of zero offsets would satisfy the range and axis checks, so real movement is
        // asked for separately.
        EXPECT_TRUE(moved) << "pattern " << pattern;
    }
}

TEST_F(ShakeControllerTest, StopHandsTheRestPositionAtOnceAndThenEveryFrame) {
    shake->SetReceiver(Recorder());
    shake->Start(5, 0.0f);
    Frames(5);
    received.clear();
    shake->Stop();
    Frames(2);
    // One offset comes from Stop itself and one from each of the two frames: 1 + 2 = 3.
    ASSERT_EQ(received.size(), 3u);
    for (const eng::Vector2& offset : received)
        EXPECT_EQ(offset, eng::Vector2{});
}

TEST_F(ShakeControllerTest, OnlyTheLastParkedRequestIsAppliedAndItStaysParked) {
    bool firstCalled = false;
    game::ShakeRequests& requests = game::ShakeRequests::Instance();
    requests.Set([&firstCalled](float, float) { firstCalled = true; }, 1, 0.1f);
    requests.Set(Recorder(), 3, 0.2f);
    requests.Apply();
    EXPECT_EQ(shake->CurrentState(), ShakeController::kShaking);
    EXPECT_EQ(shake->patternKey, 3);
    EXPECT_EQ(shake->interval, 0.2f);
    Frames(1);
    EXPECT_FALSE(firstCalled);
    EXPECT_FALSE(received.empty());
    // Apply leaves the request pending; it takes Clear to empty it.
    EXPECT_TRUE(requests.pending.has_value());
    requests.Clear();
    EXPECT_FALSE(requests.pending.has_value());
}

}  // namespace
