// The floating pictures' one body (the notes and the walking party's sprites): the picks never repeat the
// previous picture when there is another, and a picture goes after its life or once faded out.

#include "game/menu/save/FloatingMotion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::FloatingMotion;

// Adds nothing to EngineTest; the name only groups the tests of picking an index and of moving and
// fading one picture.
class FloatingMotionTest : public EngineTest {};

TEST_F(FloatingMotionTest, PicksAvoidTheExcludedUnlessNothingElseIsLeft) {
    struct Case {
        std::int32_t count;
        std::vector<std::int32_t> excluded;
        std::vector<std::int32_t> allowed;
    };
    // When the exclusions cover every index, as in {2, {0, 1}}, they are dropped and either index
    // may come back, so a lone picture can still repeat.
    const std::vector<Case> cases{
        {1, {0}, {0}}, {2, {0}, {1}}, {3, {1}, {0, 2}}, {2, {0, 1}, {0, 1}}, {3, {}, {0, 1, 2}}};
    for (const Case& c : cases)
        for (int seed = 1; seed <= 20; ++seed) {
            // Twenty fixed seeds keep the run repeatable while giving a wrong pick many chances to
            // show.
            eng::Random::InitState(seed);
            const std::int32_t index = FloatingMotion::PickIndex(c.count, c.excluded);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), index), c.allowed.end())
                << c.count << " picked " << index;
        }
    std::int32_t previous = -1;
    EXPECT_EQ(FloatingMotion::PickNext(0, previous), -1);
    EXPECT_EQ(previous, -1);
    for (int pick = 0; pick < 10; ++pick) {
        // Copied before the call, so the pick is compared with the old value even if PickNext
        // changes previous. The first round compares with -1, which no index equals.
        const std::int32_t before = previous;
        EXPECT_NE(FloatingMotion::PickNext(3, previous), before);
    }
}

TEST_F(FloatingMotionTest, APictureGoesAfterItsLifeOrOnceFadedOut) {
    eng::GameObject* object = testing_support::Child(nullptr, "Note");
    auto* image = object->AddComponent<eng::Image>();
    FloatingMotion motion;
    // The picture starts at the first point minus the second: 100 - 35 = 65 and 50 - (-20) = 70.
    motion.Begin(object->transform(), {100.0f, 50.0f}, {35.0f, -20.0f});
    EXPECT_EQ(object->transform()->localPosition().x, 65.0f);
    EXPECT_EQ(object->transform()->localPosition().y, 70.0f);
    EXPECT_FALSE(motion.Step(object->transform(), image, {1.0f, 1.0f}, 1.0f, false));
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 25.0f) << "40 a second to the left";
    EXPECT_TRUE(motion.Step(object->transform(), image, {1.0f, 1.0f}, 0.5f, false)) << "1.5 s of life";

    // Begin must restart the life: the 1.5 s already spent would otherwise end the picture at the
    // next step. Only 0.5 s pass below, so the fade alone ends it.
    motion.Begin(object->transform(), {0.0f, 0.0f}, {0.0f, 0.0f});
    EXPECT_FALSE(motion.Step(object->transform(), image, {1.0f, 1.0f}, 0.25f, true));
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_TRUE(motion.Step(object->transform(), image, {1.0f, 1.0f}, 0.25f, true)) << "faded over 0.5 s";
    EXPECT_EQ(image->color().a, 0.0f);
}

}  // namespace
