/*
 * Checks the matrix that GuiScaler leaves in eng::GUI between Begin and End, with the screen size
 * written straight into the engine as the only other input. Begin must fit a 1280x720 area into
 * the screen with one uniform scale, and End must bring back the matrix that its own Begin found.
 * Pairs may nest, so each End undoes one level.
 */
#include "game/core/GuiScaler.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Gui.h"
#include "support/EngineTest.h"

namespace {

class GuiScalerTest : public EngineTest {
protected:
    void SetScreen(int width, int height) {
        engine().screen().width = width;
        engine().screen().height = height;
    }
};

TEST_F(GuiScalerTest, TheReferenceAreaFillsTheScreenAndIsCentredAlongTheOtherAxis) {
    struct Case {
        int width, height;
        float scale, x, y;
    };
    // The smaller ratio wins: 1920x1200 gives 1920 / 1280 = 1.5, and 720 * 1.5 = 1080 leaves 120
    // pixels of height, so y starts at 60.
    for (const Case& c : {Case{1920, 1080, 1.5f, 0, 0}, Case{1920, 1200, 1.5f, 0, 60},
                          Case{2560, 1080, 1.5f, 320, 0}, Case{1280, 720, 1.0f, 0, 0}}) {
        SetScreen(c.width, c.height);
        game::GuiScaler::Begin();
        const eng::Matrix4x4 m = eng::GUI::matrix();
        game::GuiScaler::End();
        EXPECT_FLOAT_EQ(m.Get(0, 0), c.scale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(m.Get(1, 1), c.scale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(m.Get(0, 3), c.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(m.Get(1, 3), c.y) << c.width << "x" << c.height;
        // A reference point lands where the letter-boxed screen shows it.
        const eng::Vector3 corner = m.MultiplyPoint3x4(eng::Vector3(1280, 720, 0));
        EXPECT_FLOAT_EQ(corner.x, c.x + 1280 * c.scale);
        EXPECT_FLOAT_EQ(corner.y, c.y + 720 * c.scale);
    }
}

TEST_F(GuiScalerTest, NestedPairsRestoreTheMatrixAndAnUnmatchedEndIsOutOfRange) {
    SetScreen(2560, 1080);
    // Not the identity, so that restoring the found matrix cannot be confused with resetting it.
    const eng::Matrix4x4 before =
        eng::Matrix4x4::TRS(eng::Vector3(5, 7, 0), eng::Quaternion::identity(), eng::Vector3(2, 2, 2));
    eng::GUI::set_matrix(before);
    game::GuiScaler::Begin();
    const eng::Matrix4x4 once = eng::GUI::matrix();
    // The screen gives 1.5 and the found matrix 2, hence 3.
    EXPECT_FLOAT_EQ(once.Get(0, 0), 3.0f);  // combined with the matrix it found
    game::GuiScaler::Begin();
    game::GuiScaler::End();
    EXPECT_EQ(eng::GUI::matrix(), once);
    game::GuiScaler::End();
    EXPECT_EQ(eng::GUI::matrix(), before);
    EXPECT_THROW(game::GuiScaler::End(), eng::ArgumentOutOfRangeException);
    // The throwing End must not have touched the matrix.
    EXPECT_EQ(eng::GUI::matrix(), before);
}

}  // namespace
