// A load in steps as the asset loader runs it: each step's answer says whether the next one runs in the same
// frame, in the next frame, or whether the step is asked again next frame; a closed load never completes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "game/system/assets/SteppedLoadTask.h"
#include "support/EngineTest.h"

namespace {

using game::SteppedLoadTask;

// Has no code of its own; a load needs a behaviour to run on.
class Owner final : public eng::MonoBehaviour {};

// Steps from a script of answers; records the frame of every call.
class ScriptedLoad final : public SteppedLoadTask {
public:
    explicit ScriptedLoad(std::vector<std::vector<std::int32_t>> answers) : answers_(std::move(answers)) {
        // Sized before the steps are added, as each step writes to its own row. The steps capture
        // this, so the object must stay at its address.
        calls.resize(answers_.size());
        for (std::size_t i = 0; i < answers_.size(); ++i)
            AddStep([this, i] {
                calls[i].push_back(static_cast<int>(eng::Time::frameCount()));
                const auto& script = answers_[i];
                // The call is recorded first, so the size is at least 1. The last answer repeats
                // once the script runs out: {2} answers 2 on all calls. An empty script is not
                // allowed.
                return script[std::min(calls[i].size(), script.size()) - 1];
            });
    }
    const std::string& GetAddress() const override { return address_; }
    eng::Object* GetResult() const override { return nullptr; }
    std::string GetError() const override { return {}; }

    std::vector<std::vector<int>> calls;
    int completed = 0;
    int released = 0;

protected:
    void OnCompleted() override { ++completed; }
    void OnRelease() override { ++released; }

private:
    std::vector<std::vector<std::int32_t>> answers_;
    std::string address_ = "scripted";
};

std::shared_ptr<ScriptedLoad> Scripted(std::vector<std::vector<std::int32_t>> answers) {
    return std::make_shared<ScriptedLoad>(std::move(answers));
}

class SteppedLoadTaskTest : public EngineTest {
protected:
    Owner* owner = eng::GameObject::Create("Owner")->AddComponent<Owner>();
};

TEST_F(SteppedLoadTaskTest, StepsRunByTheirAnswers) {
    const auto empty = Scripted({});
    ASSERT_TRUE(empty->Start(owner));
    EXPECT_TRUE(empty->IsDone()) << "on its first pass";
    EXPECT_EQ(empty->completed, 1);

    const auto sameFrame = Scripted({{0}, {0}, {0}});
    sameFrame->Start(owner);
    // Answer 0 runs all three steps inside Start, in frame 0.
    EXPECT_EQ(sameFrame->calls, (std::vector<std::vector<int>>{{0}, {0}, {0}}));
    EXPECT_TRUE(sameFrame->IsDone());

    const auto frameApart = Scripted({{1}, {1}});
    frameApart->Start(owner);
    Frames(1);
    // Answer 1 puts a frame after each step, the last one included: the steps run in frames 0 and
    // 1, and completion follows in frame 2.
    EXPECT_EQ(frameApart->calls, (std::vector<std::vector<int>>{{0}, {1}}));
    EXPECT_FALSE(frameApart->IsDone());
    Frames(1);
    EXPECT_TRUE(frameApart->IsDone());

    // The type is written out so that the braces mean one step with three answers.
    const auto retried = Scripted(std::vector<std::vector<std::int32_t>>{{2, 2, 0}});
    retried->Start(owner);
    Frames(2);
    // Two frames have passed by now, so the first call is in frame 2. Answer 2 repeats the step in
    // frames 3 and 4, where the 0 ends it.
    EXPECT_EQ(retried->calls[0], (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(retried->IsDone());
    EXPECT_EQ(retried->completed, 1);
    EXPECT_FALSE(retried->Start(owner)) << "a load runs once";
}

TEST_F(SteppedLoadTaskTest, AClosedLoadNeverCompletesAndWithoutAnOwnerNothingStarts) {
    const auto waiting = Scripted(std::vector<std::vector<std::int32_t>>{{2}});
    EXPECT_FALSE(waiting->Start(nullptr));
    // The refused start leaves the load idle, so it can still be started with an owner below.
    EXPECT_EQ(waiting->GetState(), SteppedLoadTask::kIdle);
    ASSERT_TRUE(waiting->Start(owner));
    Frames(2);
    waiting->Close(owner);
    Frames(3);
    // One call in the start and one in each of two frames make three; the three frames after the
    // close add none.
    EXPECT_EQ(waiting->calls[0].size(), 3u);
    EXPECT_EQ(waiting->released, 1);
    EXPECT_EQ(waiting->completed, 0);
    // Closing does not count as done, so code that waits for IsDone on a closed load would not get
    // an end.
    EXPECT_FALSE(waiting->IsDone());
}

}  // namespace
