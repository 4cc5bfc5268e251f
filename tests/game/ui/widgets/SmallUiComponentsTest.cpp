// The screen-size fitter, the four-element view, the mark colours and the world text's font follower.

#include "game/ui/widgets/SmallUiComponents.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/fonts/FontManager.h"
#include "game/system/fonts/TextMetrics.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/TextMeshFontFollower.h"

namespace {

using game::ScreenSizeFitter;

// Adds screen resizing and a panel with a known layout to the cursor fixture.
class SmallUiComponentsTest : public CursorFixture {
protected:
    // Changes the resolution of the static Screen. The tests run at least one frame afterwards, in
    // which a live fitter notices the new size.
    static void Resize(int width, int height) {
        eng::Screen::SetResolution(width, height, eng::FullScreenMode::Windowed);
    }
    // The size of 300 by 200 and the offset (40, 50) differ from what the fitter sets, so both an
    // applied and an untouched layout can be recognised.
    static eng::RectTransform* Panel(const char* name) {
        auto* rect = dynamic_cast<eng::RectTransform*>(eng::GameObject::CreateUI(name)->transform());
        rect->set_sizeDelta(eng::Vector2{300.0f, 200.0f});
        rect->set_anchoredPosition(eng::Vector2{40.0f, 50.0f});
        return rect;
    }
};

// The limit itself counts as wide. 1440 / 1080 is exactly 4:3, while one pixel less gives 1439 * 3
// = 4317 against 1080 * 4 = 4320 and is narrow.
TEST_F(SmallUiComponentsTest, AScreenIsNarrowOnlyBelowFourToThree) {
    EXPECT_FALSE(ScreenSizeFitter::IsNarrow(1440, 1080)) << "exactly 4:3";
    EXPECT_TRUE(ScreenSizeFitter::IsNarrow(1080, 1440));
    EXPECT_TRUE(ScreenSizeFitter::IsNarrow(1439, 1080));
    EXPECT_FALSE(ScreenSizeFitter::IsNarrow(1920, 1080));
}

// The applied counter in the settings makes the layout a one-time change, while narrow() goes on
// following the screen. The sequence of wide, narrow, wide and narrow again covers each
// transition.
TEST_F(SmallUiComponentsTest, TheLayoutIsAppliedOnceOnTheFirstNarrowScreenAndNeverUndone) {
    Resize(1920, 1080);
    eng::RectTransform* panel = Panel("Panel");
    eng::GameObject* object = eng::GameObject::CreateUI("Fitter");
    object->SetActive(false);
    auto* fitter = object->AddComponent<ScreenSizeFitter>();
    fitter->targets.emplace_back(panel);
    // Width, height and the applied counter, which starts at 0 so that the first narrow screen may
    // lay the targets out.
    fitter->settings = std::make_shared<game::ScreenFitSettings>(game::ScreenFitSettings{800.0f, 600.0f, 0});
    object->SetActive(true);
    Frames(2);
    EXPECT_FALSE(fitter->narrow());
    EXPECT_EQ(fitter->seenWidth(), 1920);
    EXPECT_EQ(panel->sizeDelta().x, 300.0f) << "a wide screen leaves the targets";

    Resize(1080, 1440);
    Frames(1);
    EXPECT_TRUE(fitter->narrow());
    EXPECT_EQ(fitter->settings->applied, 1);
    EXPECT_EQ(panel->sizeDelta().x, 800.0f);
    EXPECT_EQ(panel->sizeDelta().y, 600.0f);
    // The fitted panel is centred: its anchor moves to the middle and its old offset of (40, 50)
    // is dropped.
    EXPECT_EQ(panel->anchoredPosition().x, 0.0f);
    EXPECT_EQ(panel->anchorMin().x, 0.5f);

    Resize(1920, 1080);
    Frames(1);
    EXPECT_FALSE(fitter->narrow());
    EXPECT_EQ(panel->sizeDelta().x, 800.0f) << "back to wide: the targets stay as they were laid out";

    // A size the fitter would not set. If the second narrow screen applied the layout again, this
    // would turn back into 800 by 600.
    panel->set_sizeDelta(eng::Vector2{10.0f, 10.0f});
    Resize(1000, 1500);
    Frames(1);
    EXPECT_TRUE(fitter->narrow());
    EXPECT_EQ(panel->sizeDelta().x, 10.0f) << "narrow again: nothing more";
}

TEST_F(SmallUiComponentsTest, ANarrowScreenWithoutSettingsIsTheNullReferenceError) {
    // The frame runs before the fitter exists, so the error comes from the direct call to Apply
    // and not from the fitter's own update.
    Resize(1080, 1440);
    Frames(1);
    auto* fitter = eng::GameObject::CreateUI("Fitter")->AddComponent<ScreenSizeFitter>();
    EXPECT_THROW(fitter->Apply(), eng::NullReferenceException);
}

TEST_F(SmallUiComponentsTest, AnEmptyLabelKeepsTheLabelAndTheImagesTakeTheirSpritesHidden) {
    eng::GameObject* root = eng::GameObject::CreateUI("Quad");
    auto* view = root->AddComponent<game::QuadElementView>();
    view->root = root;
    view->label = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
    view->imageA = eng::GameObject::CreateUI("A")->AddComponent<eng::Image>();
    view->imageB = eng::GameObject::CreateUI("B")->AddComponent<eng::Image>();
    view->SetLabel("Herb");
    // Switches the root off too. Setting a label later brings back the label's object alone, which
    // is why the root is still off at the end.
    view->HideAll();
    // An empty string hides the label but leaves its old text in place, so the text alone does not
    // tell whether the label is showing.
    view->SetLabel("");
    EXPECT_EQ(view->label->text(), "Herb");
    EXPECT_FALSE(view->label->gameObject()->activeSelf());
    view->SetLabel("Tonic");
    EXPECT_EQ(view->label->text(), "Tonic");
    EXPECT_TRUE(view->label->gameObject()->activeSelf());
    view->SetImageA(nullptr);
    EXPECT_FALSE(view->imageA->gameObject()->activeSelf());
    EXPECT_FALSE(root->activeSelf());
}

// Two separate properties: the graphic adds no vertices, yet it takes the pointer as long as its
// raycast target flag is on.
TEST_F(SmallUiComponentsTest, TheInvisibleGraphicDrawsNothingAndStillTakesThePointer) {
    Panel("Under")->gameObject()->AddComponent<eng::Image>();
    eng::RectTransform* area = Panel("HitArea");
    auto* invisible = area->gameObject()->AddComponent<game::InvisibleGraphic>();

    eng::VertexHelper mesh;
    auto* shown = Panel("Shown")->gameObject()->AddComponent<eng::Image>();
    // This panel covers the same area and is created later, so with the flag on it could take the
    // pointer before the invisible one.
    shown->set_raycastTarget(false);
    shown->PopulateMesh(mesh);
    ASSERT_EQ(mesh.currentVertCount(), 4) << "an ordinary graphic draws its quad";
    // The builder still holds the four vertices from above, so a count of 0 shows that it was
    // cleared and not merely left alone.
    invisible->PopulateMesh(mesh);
    EXPECT_EQ(mesh.currentVertCount(), 0) << "the builder is cleared and given nothing";
    EXPECT_EQ(mesh.currentIndexCount(), 0);

    // Drawn last over the same area, it is what the pointer hits.
    const eng::Vector3 centre = area->position();
    EXPECT_EQ(eng::EventSystem::RaycastTop({centre.x, centre.y}), area->gameObject());
    invisible->set_raycastTarget(false);
    EXPECT_NE(eng::EventSystem::RaycastTop({centre.x, centre.y}), area->gameObject());
}

// The table holds two entries, so index 2 is the first to throw. The colours are compared in
// packed form.
TEST_F(SmallUiComponentsTest, TheMarkColoursAreTheirTwoEntries) {
    EXPECT_EQ(game::MarkColorTable::Get(0), game::UiColorTable::Pack(21, 254, 81, 255));
    EXPECT_EQ(game::MarkColorTable::Get(1), game::UiColorTable::Pack(255, 0, 120, 255));
    EXPECT_THROW(game::MarkColorTable::Get(2), eng::IndexOutOfRangeException);
}

// Index 7 is rewritten to 0 on waking, and the font is taken at the same moment. Fonts, index and
// base spacing must therefore be in place before the object is switched on.
TEST_F(SmallUiComponentsTest, TheFontFollowerTakesEntryZeroForSevenAndAddsItsBaseSpacing) {
    game::ConfigManager::Instance().SetLanguageId(2);
    auto* fonts = eng::GameObject::Create("Fonts")->AddComponent<game::FontManager>();
    fonts->StartCoroutine(fonts->LoadRoutine(true));
    ASSERT_TRUE(host.RunUntil([fonts] { return fonts->IsLoaded(); }, 20));
    eng::GameObject* object = eng::GameObject::Create("WorldText");
    object->SetActive(false);
    auto* mesh = object->AddComponent<eng::TextMesh>();
    auto* follower = object->AddComponent<game::TextMeshFontFollower>();
    follower->languageIndex = 7;
    follower->baseLineSpacing = 0.5f;
    object->SetActive(true);
    EXPECT_EQ(follower->languageIndex, 0);
    ASSERT_NE(mesh->font(), nullptr);
    EXPECT_EQ(mesh->font(), fonts->GetFont(0)->font);
    // The entry's spacing is added to the follower's own 0.5 and does not replace it.
    EXPECT_FLOAT_EQ(mesh->lineSpacing(), 0.5f + fonts->GetFont(0)->lineSpacing);

    game::TextMetrics noFont;
    // Both a record without a font and no record at all leave the mesh as it was.
    follower->ApplyFont(&noFont);
    follower->ApplyFont(nullptr);
    EXPECT_EQ(mesh->font(), fonts->GetFont(0)->font) << "an entry without its font changes nothing";
}

}  // namespace
