/*
 * Runs colour flashes through their player and reads the result back from two material properties,
 * the flash colour and the blend. The flash holds its angle and colours, while the player holds
 * the materials and writes to them on Update once Start has been called. The angle goes from 90 to
 * 180 degrees; its sine f weighs the tint against white, and the blend is 1 - f. Tests set the
 * time step by hand and call Update themselves, so each expected angle can be worked out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/field/view/ColorFlash.h"
#include "support/EngineTest.h"

namespace {

using game::ColorFlash;
using game::ColorFlashPlayer;

// Two materials with a null slot between them, which every write skips.
class ColorFlashTest : public EngineTest {
protected:
    ColorFlashTest() {
        first = eng::Material::Create("Field/Sprite", "First");
        second = eng::Material::Create("Field/Sprite", "Second");
        materials = {first, nullptr, second};
        // At the fast speed of 1000 degrees a second this step is 50 degrees, so a flash that
        // starts at 90 is over on its second update.
        engine().time().deltaTime = 0.05;
    }

    static eng::Color ColourOf(const eng::Material& material) {
        return material.GetColor(ColorFlash::kFlashColorProperty);
    }
    static float BlendOf(const eng::Material& material) {
        return material.GetFloat(ColorFlash::kFlashBlendProperty);
    }
    static void ExpectColour(const eng::Color& actual, const eng::Color& expected, const char* what) {
        EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
        EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
        EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
        EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
    }
    // Marks both materials with a colour no flash writes.
    void Mark() {
        for (eng::Material* material : {first, second}) {
            material->SetColor(ColorFlash::kFlashColorProperty, eng::Color(0.25f, 0.5f, 0.75f, 0.5f));
            // A flash writes 1 - f, which stays between 0 and 1, so a blend still at -3 proves
            // that nothing has written since.
            material->SetFloat(ColorFlash::kFlashBlendProperty, -3.0f);
        }
    }

    eng::Material* first = nullptr;
    eng::Material* second = nullptr;
    std::vector<eng::Ref<eng::Material>> materials;
};

TEST_F(ColorFlashTest, AFastFlashRunsFromTheFullTintBackToWhiteOnAHalfSineAndEndsTheRun) {
    auto flash = std::make_shared<ColorFlash>(1);
    ColorFlashPlayer player;
    player.SetMaterials(materials);
    EXPECT_TRUE(player.IsIdle());
    player.Start(flash);
    EXPECT_FALSE(player.IsIdle());
    EXPECT_EQ(flash->GetAngle(), 90.0f);
    EXPECT_EQ(flash->GetSpeed(), ColorFlash::kFastSpeed);

    player.Update();
    EXPECT_NEAR(flash->GetAngle(), 140.0f, 1e-4f) << "90 + 0.05 s x 1000";
    const float f = std::fabs(std::sin(140.0f * 3.14159265f / 180.0f));
    ASSERT_NEAR(f, 0.643f, 1e-3f);
    // With f at 0.643, red and green are 1 - 0.293 x 0.643, about 0.812, and blue is 1 - 0.643,
    // about 0.357.
    const eng::Color tinted(1.0f + (0.70703f - 1.0f) * f, 1.0f + (0.70703f - 1.0f) * f, 1.0f - f, 1.0f);
    for (eng::Material* material : {first, second}) {
        ExpectColour(ColourOf(*material), tinted, "white toward yellow by f");
        EXPECT_NEAR(BlendOf(*material), 1.0f - f, 1e-4f);
    }
    ExpectColour(flash->GetCurrentColor(), tinted, "the colour last applied");
    EXPECT_FALSE(player.IsIdle());

    // 140 + 50 would be 190. Past 180 the sine turns negative and its absolute value would bring
    // the tint back, so the angle stops at 180, where f is 0 and the colour is white.
    player.Update();
    EXPECT_EQ(flash->GetAngle(), 180.0f) << "clamped at the end of the half wave";
    EXPECT_TRUE(flash->IsDone());
    // The player lets go of the flash, but the test's own shared pointer keeps it readable and
    // lets it be started again.
    EXPECT_EQ(player.GetFlash(), nullptr) << "the second update ends the run";
    EXPECT_TRUE(player.IsIdle());
    for (eng::Material* material : {first, second}) {
        ExpectColour(ColourOf(*material), eng::Color(1.0f, 1.0f, 1.0f, 1.0f), "back to white");
        EXPECT_NEAR(BlendOf(*material), 1.0f, 1e-4f);
    }

    // A later update of the idle player writes nothing; a restart begins at the full tint again.
    Mark();
    player.Update();
    ExpectColour(ColourOf(*first), eng::Color(0.25f, 0.5f, 0.75f, 0.5f), "an idle player writes nothing");
    // With no time passing, the update leaves the angle at 90, where f is 1: the full tint and a
    // blend of 0. It also shows that Start resets a flash that had finished at 180.
    engine().time().deltaTime = 0.0;
    player.Start(flash);
    player.Update();
    ExpectColour(ColourOf(*first), flash->GetFlashColor(), "angle 90 is the flash colour itself");
    EXPECT_NEAR(BlendOf(*first), 0.0f, 1e-4f);
}

TEST_F(ColorFlashTest, StopRestoresWhiteOnlyForARunningFlashAndReleaseWritesNothing) {
    ColorFlashPlayer player;
    player.SetMaterials(materials);
    Mark();
    player.Stop();
    ExpectColour(ColourOf(*first), eng::Color(0.25f, 0.5f, 0.75f, 0.5f), "Stop on an idle player");
    EXPECT_EQ(BlendOf(*second), -3.0f);

    auto flash = std::make_shared<ColorFlash>(3);
    player.Start(flash);
    player.Update();
    player.Stop();
    for (eng::Material* material : {first, second}) {
        ExpectColour(ColourOf(*material), eng::Color(1.0f, 1.0f, 1.0f, 1.0f), "Stop paints the base colour");
        EXPECT_EQ(BlendOf(*material), 1.0f);
    }
    EXPECT_TRUE(player.IsIdle());

    // The same flash is started again after Stop, this time to be cut off by Release.
    player.Start(flash);
    player.Update();
    const eng::Color running = ColourOf(*second);
    // Kind 3 has no green, so after one step green is about 0.357. Without this check the
    // comparison after Release could pass on a material that was white anyway.
    ASSERT_NE(running.g, 1.0f);
    // Release drops both the flash and the materials without painting white first, which is what
    // sets it apart from Stop.
    player.Release();
    EXPECT_TRUE(player.IsIdle());
    EXPECT_TRUE(player.GetMaterials().empty());
    ExpectColour(ColourOf(*second), running, "Release leaves the colour last applied");
    player.Update();
    player.Stop();
    ExpectColour(ColourOf(*second), running, "a released player reaches no material");
}

TEST_F(ColorFlashTest, TheFourKindsHaveTheirColoursAndAnyOtherKindIsAMissingKey) {
    struct Case {
        std::int32_t kind;
        eng::Color colour;
    };
    for (const Case& c : {Case{0, {1.0f, 1.0f, 1.0f, 1.0f}}, Case{1, {0.70703f, 0.70703f, 0.0f, 1.0f}},
                          Case{2, {0.0f, 0.664f, 0.332f, 1.0f}}, Case{3, {0.5f, 0.0f, 0.5f, 1.0f}}}) {
        const ColorFlash flash(c.kind);
        ExpectColour(flash.GetFlashColor(), c.colour, "the kind's colour");
        ExpectColour(flash.GetBaseColor(), eng::Color(1.0f, 1.0f, 1.0f, 1.0f), "white base");
        // Angle and speed stay at 0 until a player starts the flash.
        EXPECT_EQ(flash.GetAngle(), 0.0f);
        EXPECT_EQ(flash.GetSpeed(), 0.0f);
    }
    // The nearest values on either side of the valid kinds 0 to 3.
    for (const std::int32_t kind : {-1, 4})
        EXPECT_THROW(ColorFlash{kind}, eng::KeyNotFoundException) << kind;
}

}  // namespace
