/*
 * Checks how the perspective camera takes sprites in, sets them up, places them and lets them go,
 * and how the ground curves away with depth. A recording sprite plays the drawn actor: the camera
 * writes to it through the sprite interface, and the tests read back the stored values and call
 * counts. The fixture has an initialized camera ready before a test body runs, so a test makes
 * sprites, registers them directly or through target collection, and then drives the camera. The
 * curvature test needs no sprite: it compares the camera's result with a second calculation over
 * the same band table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/IPerspectiveSprite.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "support/EngineTest.h"

namespace {

using game::PerspectiveFieldCamera;

// An actor that draws as a perspective sprite and records what the camera does to it.
class RecordingSprite final : public game::FieldActor, public game::IPerspectiveSprite {
public:
    game::FieldActor* GetActor() override { return this; }
    // Adds two entries per call, null ones included, so a size of 2 means a single hand-over and a
    // repeated one would give 4.
    void SetOverlayTextures(eng::Texture* first, eng::Texture* second) override {
        overlays.push_back(first);
        overlays.push_back(second);
    }
    void ResetRenderState() override { ++resets; }
    eng::Vector3 GetCompanionLocalPosition() const override { return companion; }
    void SetCompanionLocalPosition(const eng::Vector3& position) override { companion = position; }
    void SetLocalRotation(const eng::Quaternion& value) override { rotation = value; }
    void SetLocalScale(const eng::Vector3& value) override {
        scale = value;
        ++scaled;
    }
    void SetShaderParams(float a, float b, float c, float d) override { params = {a, b, c, d}; }
    void SetBlendValue(float) override {}
    // Half the scale expected at depth scale 1: the camera doubles the base scale, so 2 x 0.5 x 1
    // gives 1.0.
    float GetBaseScale() const override { return 0.5f; }
    float GetHeightOffset() const override { return 0.0f; }
    void SetMaterialFloat(int, float) override {}

    std::vector<eng::Texture*> overlays;
    int resets = 0;
    int scaled = 0;
    // The z of 7 is there to be kept: a projection that rebuilt the whole position instead of
    // moving x and y would lose it.
    eng::Vector3 companion{0.0f, 0.0f, 7.0f};
    eng::Quaternion rotation;
    eng::Vector3 scale;
    std::vector<float> params;
};

class PerspectiveSpriteProjectionTest : public EngineTest {
protected:
    PerspectiveSpriteProjectionTest() {
        camera = eng::GameObject::Create("Perspective")->AddComponent<PerspectiveFieldCamera>();
        camera->Initialize(nullptr);
    }
    RecordingSprite* MakeSprite(const eng::Vector3& at) {
        RecordingSprite* sprite = eng::GameObject::Create("Sprite")->AddComponent<RecordingSprite>();
        sprite->transform()->set_position(at);
        eng::GameObject* root = eng::GameObject::Create("ViewRoot");
        // Parenting without keeping the world position puts the new root at its sprite's place, so
        // a sprite at x 30000 has its view root at 30000 before any projection.
        root->transform()->SetParent(sprite->transform(), false);
        sprite->viewRoot = root->transform();
        return sprite;
    }
    PerspectiveFieldCamera* camera = nullptr;
};

TEST_F(PerspectiveSpriteProjectionTest, ASpriteIsSetUpOnceAndLetGoWithItsRenderStateReset) {
    RecordingSprite* sprite = MakeSprite({10.0f, 20.0f, 0.0f});
    camera->RegisterSprite(sprite);
    // Registering the same sprite again must change neither the count nor the overlay list.
    camera->RegisterSprite(sprite);
    EXPECT_EQ(camera->GetSpriteCount(), 1u);
    EXPECT_EQ(sprite->overlays.size(), 2u) << "the overlay textures are handed over once";

    camera->UnregisterSprite(sprite);
    EXPECT_EQ(camera->GetSpriteCount(), 0u);
    EXPECT_EQ(sprite->resets, 1);

    EXPECT_THROW(camera->RegisterSprite(nullptr), eng::ArgumentException);
    EXPECT_THROW(camera->UnregisterSprite(nullptr), eng::ArgumentException);
}

// The field controller's target collection is what brings sprites to the projection; going flat lets them
// all go, the targets staying registered.
TEST_F(PerspectiveSpriteProjectionTest, CollectedTargetsThatDrawAsSpritesAreProjectedUntilTheViewIsFlat) {
    RecordingSprite* sprite = MakeSprite({10.0f, 20.0f, 0.0f});
    camera->AddTarget(sprite);
    camera->CollectTargets();
    // The second pass meets a sprite that is already registered and must not set it up again.
    camera->CollectTargets();
    EXPECT_TRUE(camera->IsSpriteRegistered(sprite));
    EXPECT_EQ(sprite->overlays.size(), 2u);

    camera->Reset();
    EXPECT_EQ(camera->GetSpriteCount(), 0u);
    EXPECT_EQ(sprite->resets, 1);
    EXPECT_TRUE(camera->HasTarget(sprite));
}

// Band j from 1 slopes at j x step degrees: the drop over [0, x] is the sky height times the sum of
// sin(j x step) over each band's part below x, band 10 running on beyond 1.
TEST_F(PerspectiveSpriteProjectionTest, TheGroundDropsBandByBandWithTheSlopeStepOfTiltAndFieldOfView) {
    const float hs = 720.0f;
    camera->SetSkySize({1280.0f, hs});
    // Works the drop out independently of the camera. Band 0 is left out because it is level. At
    // step -1 and x 0.625 only band 1 counts, from 0.5 on, so the sum is 720 x sin(-1 degree) x
    // 0.125, about -1.57.
    const auto expected = [&](float step, float x) {
        float drop = 0.0f;
        for (int j = 1; j < PerspectiveFieldCamera::kBandCount; ++j) {
            const auto& band = PerspectiveFieldCamera::kBands[j];
            const float end =
                j == PerspectiveFieldCamera::kBandCount - 1 ? x : std::min(x, band.start + band.length);
            // A band that begins at or beyond x has no part below it; without this check it would
            // count with a negative width.
            if (end > band.start)
                drop += hs * std::sin(j * step * 3.14159265f / 180.0f) * (end - band.start);
        }
        return drop;
    };
    EXPECT_EQ(PerspectiveFieldCamera::kBands[10].start + PerspectiveFieldCamera::kBands[10].length, 1.0f);

    struct Case {
        float blend;
        float fov;
        float step;
    };
    // Full tilt at 60 degrees, full tilt at the rules' 35, and the flat view at 60.
    for (const Case c : {Case{1.0f, 60.0f, -1.0f}, Case{1.0f, 35.0f, -6.0f}, Case{0.0f, 60.0f, 0.0f}}) {
        // The camera keeps both values between rounds, so each case sets the pair before the step
        // is read.
        camera->SetBlend(c.blend);
        camera->SetFieldOfViewRaw(c.fov);
        SCOPED_TRACE(testing::Message() << "blend " << c.blend << ", fov " << c.fov);
        EXPECT_NEAR(camera->GetSlopeStep(), c.step, 1e-4f);
        EXPECT_EQ(camera->ComputeCurvature(0.5f), 0.0f);
        EXPECT_EQ(camera->ComputeCurvature(0.2f), 0.0f);
        EXPECT_NEAR(camera->ComputeCurvature(0.625f), hs * std::sin(c.step * 3.14159265f / 180.0f) * 0.125f,
                    1e-2f);
        for (float x : {0.7f, 0.9f, 1.0f, 1.2f})
            EXPECT_NEAR(camera->ComputeCurvature(x), expected(c.step, x), 1e-2f) << "depth " << x;
    }
    // The camera still holds the last case, blend 0, where every slope is 0, so the open-ended
    // last band adds nothing beyond 1.
    EXPECT_NEAR(camera->ComputeCurvature(1.2f) - camera->ComputeCurvature(1.0f), 0.0f, 1e-4f)
        << "nothing bends in the flat view";
}

// Scroll (0, 16) leaves the depth at scale 1; with no view source the focus is the origin.
TEST_F(PerspectiveSpriteProjectionTest, TheProjectionPlacesSpritesAndLeavesParkedObjectsAlone) {
    RecordingSprite* placed = MakeSprite({10.0f, 20.0f, 0.0f});
    RecordingSprite* parked = MakeSprite({30000.0f, 20.0f, 0.0f});
    camera->RegisterSprite(placed);
    camera->RegisterSprite(parked);
    ASSERT_EQ(camera->GetViewMode(), 0) << "the flat mode still projects its sprites";

    camera->UpdateProjection({0.0f, 16.0f, 0.0f});
    // The parked sprite must stay untouched although it is registered: no scale call, and its root
    // and companion as they were made.
    EXPECT_EQ(parked->scaled, 0);
    EXPECT_EQ(parked->viewRoot->position().x, 30000.0f);
    EXPECT_EQ(parked->companion, (eng::Vector3{0.0f, 0.0f, 7.0f}));

    EXPECT_EQ(placed->scaled, 1);
    EXPECT_NEAR(placed->scale.x, 1.0f, 1e-5f) << "twice the base scale at depth scale 1";
    // The screen offset 10 widened by the sky's ratio to screen layer 4.
    const float ratio = camera->GetSnapshot().ratio;
    EXPECT_NEAR(placed->viewRoot->position().x, 5000.0f + 10.0f + 10.0f + 2.0f * (10.0f / ratio - 10.0f),
                1e-3f);
    EXPECT_NEAR(placed->companion.x, -5010.0f, 1e-3f) << "moved back as far as the view root went";
    // From the sprite's y of 20, half of the 16-pixel height and 1 more are taken off, which
    // leaves 11.
    EXPECT_NEAR(placed->companion.y, 20.0f - 8.0f - 1.0f, 1e-3f) << "16 x 16 without an object record";
    EXPECT_EQ(placed->companion.z, 7.0f);
    EXPECT_EQ(placed->params.size(), 4u);
    EXPECT_EQ(camera->GetSnapshot().depthScale, 1.0f);
}

}  // namespace
