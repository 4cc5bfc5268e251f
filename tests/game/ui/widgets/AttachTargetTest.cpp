/*
 * Checks the static attach helper, which looks for a target component on an object, hands it the
 * value and callback, and answers whether it found one. The recording target only stores both, so
 * the test decides when the callback runs.
 */
#include "game/ui/widgets/AttachTarget.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "support/EngineTest.h"

namespace {

class RecordingTarget final : public eng::MonoBehaviour, public game::AttachTarget {
public:
    void Attach(std::int32_t given, std::function<void()> done) override {
        value = given;
        callback = std::move(done);
    }
    std::int32_t value = 0;
    std::function<void()> callback;
};

using AttachTargetTest = EngineTest;

TEST_F(AttachTargetTest, AnObjectWithTheTargetIsAttachedAndOthersAreLeftAlone) {
    auto* target = eng::GameObject::Create("Target")->AddComponent<RecordingTarget>();
    int called = 0;
    EXPECT_TRUE(game::AttachTarget::AttachWithCallback(7, target->gameObject(), [&] { ++called; }));
    EXPECT_EQ(target->value, 7);
    target->callback();
    EXPECT_EQ(called, 1);
    // An object without the component and a null object both answer false.
    EXPECT_FALSE(game::AttachTarget::AttachWithCallback(8, eng::GameObject::Create("Plain"), nullptr));
    EXPECT_FALSE(game::AttachTarget::AttachWithCallback(8, nullptr, nullptr));
}

}  // namespace
