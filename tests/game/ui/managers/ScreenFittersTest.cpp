/*
 * Checks how layout components turn the shape of the screen or of a source rect into sizes,
 * margins, anchors and canvas references. Tests usually set the screen, fill in a component's
 * fields and then call it directly instead of waiting for a frame. The limits are 4:3 and 21:9,
 * and a screen at exactly either ratio counts as neither narrow nor wide. Several cases repeat
 * Update on the same component, so they depend on the size left by the case before.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ScreenEffect.h"
#include "game/core/ScreenViewRegistry.h"
#include "game/core/common/ScreenUtil.h"
#include "game/ui/managers/CanvasScreenSize.h"
#include "game/ui/managers/CanvasWidthFitter.h"
#include "game/ui/managers/ReferenceHeightFitter.h"
#include "game/ui/managers/SafeAreaFitter.h"
#include "game/ui/managers/ScreenViewFitter.h"
#include "game/ui/managers/ScreenViewSeams.h"
#include "support/EngineTest.h"

namespace {

eng::RectTransform* Rect(const char* name, eng::Vector2 size) {
    auto* rect = eng::GameObject::CreateUI(name)->GetComponent<eng::RectTransform>();
    rect->set_sizeDelta(size);
    return rect;
}

class ScreenFittersTest : public EngineTest {
protected:
    void SetScreen(int width, int height) { eng::Screen::SetDisplay(width, height, {}); }
};

TEST_F(ScreenFittersTest, TheShapeTestsLeaveExactlyFourThirdsAndTwentyOneNinthsAlone) {
    // 1440x1080 is exactly 4:3 and 2520x1080 exactly 21:9, so both flags stay false. One pixel
    // less than 1440 is already narrow, and 2560 is past the wide limit.
    for (const auto& [w, h, narrow, wide] : {std::tuple{1440, 1080, false, false},
                                             {1439, 1080, true, false},
                                             {2520, 1080, false, false},
                                             {2560, 1080, false, true}}) {
        SetScreen(w, h);
        EXPECT_EQ(game::ScreenUtil::IsNarrowerThan4x3(), narrow) << w << "x" << h;
        EXPECT_EQ(game::ScreenUtil::IsWiderThan21x9(), wide) << w << "x" << h;
    }
}

TEST_F(ScreenFittersTest, TheScreenViewKeepsSixteenNinthsOnNarrowScreensAndTwentyOneNinthsOnWideOnes) {
    auto* fitter = eng::GameObject::CreateUI("ScreenView")->AddComponent<game::ScreenViewFitter>();
    fitter->sourceRect = Rect("Source", {1200, 1080});
    fitter->targetRect = Rect("Target", {0, 0});
    fitter->widthReceiver = fitter->gameObject()->AddComponent<eng::LayoutElement>();
    fitter->safeAreaFitter = fitter->gameObject()->AddComponent<game::SafeAreaFitter>();
    struct Case {
        int screenW, screenH;
        eng::Vector2 source, view, margin;
    };
    // On the narrow screen the width of 1200 is kept and the height becomes 1200 * 9 / 16 = 675,
    // which leaves (1080 - 675) / 2 = 202.5 above and below. On the wide one the height is kept
    // and the width becomes 1080 * 21 / 9 = 2520, leaving 20 on each side.
    for (const Case& c : {Case{1200, 1080, {1200, 1080}, {1200, 675}, {0, 202.5f}},
                          Case{1440, 1080, {1440, 1080}, {1440, 1080}, {0, 0}},
                          Case{2560, 1080, {2560, 1080}, {2520, 1080}, {20, 0}}}) {
        SetScreen(c.screenW, c.screenH);
        // The source is resized along with the screen so that both describe the same shape when
        // Apply runs.
        fitter->sourceRect->set_sizeDelta(c.source);
        fitter->Apply();
        EXPECT_EQ(fitter->targetRect->sizeDelta(), c.view) << c.screenW;
        EXPECT_EQ(fitter->margin, c.margin) << c.screenW;
        EXPECT_FLOAT_EQ(fitter->widthReceiver->preferredWidth, c.view.x);
        EXPECT_EQ(fitter->targetRect->anchorMax(), eng::Vector2(1, 1));  // the safe area re-applied
    }
    // An unchanged source does nothing on the next frame.
    fitter->targetRect->set_sizeDelta({1, 1});
    fitter->Update();
    EXPECT_EQ(fitter->targetRect->sizeDelta(), eng::Vector2(1, 1));
    SetScreen(1920, 1080);
    // A changed source makes Update fit again. At 16:9 the view takes the whole source, so the
    // target equals it.
    fitter->sourceRect->set_sizeDelta({1920, 1080});
    fitter->Update();
    EXPECT_EQ(fitter->targetRect->sizeDelta(), eng::Vector2(1920, 1080));
}

TEST_F(ScreenFittersTest, TheScreenGraphicDrawsWithACopyOfItsMaterialWhichItHandsOnWithItsView) {
    eng::Material* handed = nullptr;
    game::ScreenViewSeams& seams = game::ScreenViewSeams::Current();
    seams.setScreenMaterial = [&](eng::Material* material) { handed = material; };
    const game::ScreenViewRegistry& registry = game::ScreenViewRegistry::Instance();

    eng::GameObject* object = eng::GameObject::CreateUI("ScreenView");
    // Kept inactive while the fields are filled, because the copying and handing on happen when
    // the object wakes. On an active object the fitter would wake without a graphic and do
    // nothing, like the bare one below.
    object->SetActive(false);
    auto* fitter = object->AddComponent<game::ScreenViewFitter>();
    fitter->screenGraphic = object->AddComponent<eng::Image>();
    fitter->registeredView = fitter->screenGraphic.get();
    eng::Material* original = eng::Material::Create("UI/Screen", "Screen");
    fitter->screenGraphic->set_material(original);
    object->SetActive(true);
    // Read after activation, when the graphic already uses the copy. Values written by the screen
    // effects then land in the copy and leave the original material as it was.
    eng::Material* copy = fitter->screenGraphic->material();
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->shader(), original->shader());
    EXPECT_EQ(game::ScreenEffect::GetMaterial(), copy) << "the screen effects write to the copy";
    EXPECT_FLOAT_EQ(copy->GetFloat(game::ScreenEffect::Ids().softness), game::ScreenEffect::kSoftness);
    EXPECT_EQ(handed, copy) << "so does the screen manager";
    EXPECT_EQ(registry.Count(), 1u);
    EXPECT_TRUE(registry.Contains(fitter->screenGraphic.get()));

    // Without a graphic or a view nothing is handed on.
    handed = nullptr;
    eng::GameObject::CreateUI("Bare")->AddComponent<game::ScreenViewFitter>();
    EXPECT_EQ(handed, nullptr);
    EXPECT_EQ(registry.Count(), 1u) << "no second view";
}

TEST_F(ScreenFittersTest, TheCanvasReferenceWidensPastTwentyOneNinths) {
    auto* fitter = eng::GameObject::CreateUI("Canvas")->AddComponent<game::CanvasWidthFitter>();
    fitter->Apply();  // no root: nothing
    // The aspect comes from this rect: the test sets no screen size and changes only the rect to
    // get another result.
    fitter->rootRect = Rect("Root", {2560, 1080});
    fitter->scaler = fitter->gameObject()->AddComponent<eng::CanvasScaler>();
    fitter->Apply();
    // At height 1080 the 21:9 width is 2520, so this root is 40 too wide, and the expected
    // reference is 1920 plus those 40.
    EXPECT_NEAR(fitter->scaler->referenceResolution.x, 1960, 0.5);
    EXPECT_FLOAT_EQ(fitter->scaler->referenceResolution.y, 1080);
    fitter->rootRect->set_sizeDelta({2520, 1080});  // exactly 21:9
    fitter->Update();
    // Back at 1920 and not at 1960, so the widening is worked out afresh each time and does not
    // build up.
    EXPECT_FLOAT_EQ(fitter->scaler->referenceResolution.x, 1920);
    EXPECT_FLOAT_EQ(fitter->appliedAspect, 2520.0f / 1080.0f);
}

TEST_F(ScreenFittersTest, TheSafeAreaSetsOnlyTheHorizontalAnchors) {
    SetScreen(2000, 1000);
    auto* fitter = eng::GameObject::CreateUI("Safe")->AddComponent<game::SafeAreaFitter>();
    auto* panel = Rect("Panel", {10, 10});
    fitter->Apply(panel);
    EXPECT_EQ(panel->anchorMin(), eng::Vector2(0, 0));
    EXPECT_EQ(panel->anchorMax(), eng::Vector2(1, 1));
    // On the 2000 wide screen the area runs from 100 to 1800, which gives anchors 0.05 and 0.9.
    // Its vertical range of 40 to 940 must not show up, so the y anchors stay 0 and 1.
    eng::Screen::SetSafeArea(eng::Rect(100, 40, 1700, 900));
    fitter->target = panel;
    fitter->Update();  // not following: unchanged
    EXPECT_EQ(panel->anchorMin(), eng::Vector2(0, 0));
    fitter->followEveryFrame = true;
    fitter->Update();
    EXPECT_EQ(panel->anchorMin(), eng::Vector2(0.05f, 0));
    EXPECT_EQ(panel->anchorMax(), eng::Vector2(0.9f, 1));
    EXPECT_EQ(fitter->appliedArea, eng::Rect(100, 40, 1700, 900));
    // A null panel has to be accepted; there is nothing to compare, and the test passes if the
    // call returns.
    fitter->Apply(nullptr);
}

TEST_F(ScreenFittersTest, TheReferenceHeightIs1080OnNarrowScreensAndTheSourcesOtherwise) {
    auto* fitter = eng::GameObject::CreateUI("Height")->AddComponent<game::ReferenceHeightFitter>();
    fitter->source = Rect("Source", {100, 700});
    fitter->layout = fitter->gameObject()->AddComponent<eng::LayoutElement>();
    fitter->Fit();  // no guard: nothing
    // Still the layout element's initial value, which shows that Fit wrote nothing.
    EXPECT_FLOAT_EQ(fitter->layout->preferredHeight, -1);
    fitter->guard = eng::GameObject::CreateUI("Guard");
    SetScreen(1200, 1080);
    fitter->Fit();
    // The narrow screen overrides the source: its height of 700 is ignored until the screen is
    // wide enough again.
    EXPECT_FLOAT_EQ(fitter->layout->preferredHeight, 1080);
    SetScreen(1920, 1080);
    fitter->Fit();
    EXPECT_FLOAT_EQ(fitter->layout->preferredHeight, 700);
}

// The canvas takes the screen's size at a height of 1080 units and follows a change of screen; a screen
// without a size leaves the canvas as it was (no division by zero).
TEST_F(ScreenFittersTest, TheCanvasSizeFollowsTheScreenAtTheReferenceHeight) {
    // Set before the component is added, because the canvas takes its first size as it wakes.
    SetScreen(2560, 1080);
    auto* canvas = eng::GameObject::CreateUI("Canvas")->AddComponent<game::CanvasScreenSize>();
    auto* rect = canvas->GetComponent<eng::RectTransform>();
    EXPECT_EQ(rect->sizeDelta(), eng::Vector2(2560, 1080)) << "sized as it wakes";
    // The width is scaled by 1080 over the screen's height: 1280 * 1080 / 720 = 1920 and 3440 *
    // 1080 / 1440 = 2580. The 0x0 row must stay last, as it expects the 2580 left by the row
    // before it.
    for (const auto& [w, h, size] : {std::tuple{1280, 720, eng::Vector2(1920, 1080)},
                                     {1200, 1080, eng::Vector2(1200, 1080)},
                                     {3440, 1440, eng::Vector2(2580, 1080)},
                                     {0, 0, eng::Vector2(2580, 1080)}}) {
        SetScreen(w, h);
        canvas->Update();
        EXPECT_EQ(rect->sizeDelta(), size) << w << "x" << h;
    }
}

}  // namespace
