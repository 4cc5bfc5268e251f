/*
 * Checks the gallery grid on two levels: the row steps for up and down on a bare cursor, and the
 * whole panel fed with scripted keys and wheel turns. The engine's frames drive the panel, because
 * the recording subclass calls Frame from Update and stores sound ids instead of playing them.
 * Input counts only while the fader reports the screen as revealed after a fade, so the fixture
 * runs a zero-length fade before each panel test. The tests then compare sounds, callbacks, the
 * shared cache index and the scroll position.
 */
#include "game/menu/grids/GalleryGridPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/menu/grids/GalleryScreen.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/UiFader.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/WheelScroller.h"

namespace {

using game::GalleryGridPanel;

// The cell a step of up or down lands on, as the grid moves its cursor: a fresh press may wrap, a repeat not.
std::int32_t Land(std::int32_t count, std::int32_t from, bool up, bool fresh) {
    // Every call makes its own cursor, so no case depends on where the one before it ended. The
    // step size is worked out from the starting cell and the count, and the cursor then applies it
    // with the wrap allowed or not.
    auto* cursor = eng::GameObject::Create("Cursor")->AddComponent<game::MenuCursor>();
    cursor->SetIndex(from);
    if (up)
        cursor->PageUp(nullptr, count, GalleryGridPanel::UpStep(from, count), false, fresh);
    else
        cursor->PageDown(nullptr, count, GalleryGridPanel::DownStep(from, count), false, fresh);
    return cursor->Index();
}

class GalleryGridStepsTest : public EngineTest {};

TEST_F(GalleryGridStepsTest, UpAndDownMoveByRowsAndWrapInsideTheColumnOnlyOnAFreshPress) {
    // The grid has two columns, so even cells form the left one and odd cells the right one. With
    // seven cells, up from 1 wraps to 5, the last cell of the right column. Down from 5 goes to 6,
    // because the short final row has no cell under 5, and this also holds for a repeat since it
    // is no wrap.
    const struct {
        std::int32_t count;
        std::int32_t from;
        bool up;
        bool fresh;
        std::int32_t to;
    } cases[] = {
        // Seven cells: the final row holds cell 6 alone.
        {7, 0, true, true, 6},
        {7, 1, true, true, 5},
        {7, 6, false, true, 0},
        {7, 5, false, true, 6},
        {7, 5, false, false, 6},
        {7, 4, false, true, 6},
        {7, 4, false, false, 6},
        {7, 3, true, false, 1},
        // Eight cells: a full final row.
        {8, 0, true, true, 6},
        {8, 1, true, true, 7},
        {8, 6, false, true, 0},
        {8, 7, false, true, 1},
        // Repeats stay on the top or bottom row.
        {8, 0, true, false, 0},
        {8, 1, true, false, 1},
        {8, 6, false, false, 6},
        {8, 7, false, false, 7},
        // One cell stays where it is.
        {1, 0, true, true, 0},
        {1, 0, false, true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Land(c.count, c.from, c.up, c.fresh), c.to)
            << c.count << " cells, " << (c.up ? "up" : "down") << " from " << c.from
            << (c.fresh ? "" : " (repeat)");
}

TEST_F(GalleryGridStepsTest, TheLogoSuffixFollowsTheLanguage) {
    using game::grids::GalleryScreen;
    // Language 1 and the values 0 and 13 have no suffix, so the lookup must give an empty one for
    // them instead of falling into either group.
    const struct {
        std::int32_t language;
        const char* suffix;
    } cases[] = {{1, ""},
                 {8, GalleryScreen::kLogoSuffixA},
                 {9, GalleryScreen::kLogoSuffixA},
                 {2, GalleryScreen::kLogoSuffixB},
                 {3, GalleryScreen::kLogoSuffixB},
                 {7, GalleryScreen::kLogoSuffixB},
                 {10, GalleryScreen::kLogoSuffixB},
                 {12, GalleryScreen::kLogoSuffixB},
                 {0, ""},
                 {13, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(GalleryScreen::GetLogoSuffix(c.language), c.suffix) << c.language;
}

// A grid that keeps the sounds it plays, stepped every frame as its screen does.
class RecordingGalleryGrid : public GalleryGridPanel {
public:
    std::vector<std::int32_t> played;
    // Ties the panel to the engine's frames, so running frames in a test is enough to make it read
    // input.
    void Update() override { Frame(); }

protected:
    // Keeps the ids in the order they were asked for, which lets a test check both which sounds
    // came and that there were no others.
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class GalleryGridPanelTest : public InputFixture {
protected:
    GalleryGridPanelTest() {
        eng::GameObject* faderObject = eng::GameObject::CreateUI("Fader");
        fader = faderObject->AddComponent<game::UiFader>();
        fader->graphic = faderObject->AddComponent<eng::Image>();
        // Init comes after the graphic is set and before the first fade.
        fader->Init();
        // The screen visible again after a fade: the only time the gallery reads input.
        fader->CrossFade(0.0f, eng::Color::black());
        panel = eng::GameObject::CreateUI("Grid")->AddComponent<RecordingGalleryGrid>();
        panel->decided = [this] { ++decided; };
        panel->cancelled = [this] { ++cancelled; };
        // One frame passes before the test body, so the panel has been updated once with the
        // screen revealed.
        Frames(1);
    }
    // The key is scripted for the coming frame, and two frames are run so that the press has been
    // handled before the test looks at the result.
    void Tap(eng::KeyCode key) {
        script->Tap(key, Next());
        Frames(2);
    }

    game::UiFader* fader = nullptr;
    RecordingGalleryGrid* panel = nullptr;
    int decided = 0;
    int cancelled = 0;
};

TEST_F(GalleryGridPanelTest, DecideOnAnEmptyGridPlaysTheBuzzerAndCallsNothingWhileCancelStillLeaves) {
    // Checked first because a screen that is not revealed reads no keys, and the test would then
    // fail for a reason unrelated to the empty grid.
    ASSERT_TRUE(fader->IsRevealedAfterFade());
    ASSERT_TRUE(panel->items().empty());
    // A value other than 0 is put in the cache, so that a decide writing the cursor's starting
    // index would be noticed.
    game::RecentAssetCache::Instance().currentIndex = 1;
    Tap(eng::KeyCode::Return);
    EXPECT_EQ(panel->played, std::vector<std::int32_t>{4});
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(game::RecentAssetCache::Instance().currentIndex, 1) << "nothing written to the cache";
    // Cancel does not depend on there being items: it adds its own sound, 902, after the buzzer's
    // 4 and calls the callback once.
    Tap(eng::KeyCode::Backspace);
    EXPECT_EQ(panel->played, (std::vector<std::int32_t>{4, 902}));
    EXPECT_EQ(cancelled, 1);
}

TEST_F(GalleryGridPanelTest, NoInputIsReadWhileTheScreenIsCoveredOrFading) {
    // A zero-length fade to the colour covers the screen, which ends the revealed state the
    // fixture set up.
    fader->CrossFadeToColor(0.0f);
    Frames(2);
    ASSERT_FALSE(fader->IsRevealedAfterFade());
    // Both keys make a sound on a revealed screen even with an empty grid, so an empty list of
    // sounds means that neither was read.
    Tap(eng::KeyCode::Backspace);
    Tap(eng::KeyCode::Return);
    EXPECT_TRUE(panel->played.empty());
    EXPECT_EQ(cancelled, 0);
}

TEST_F(GalleryGridPanelTest, TheWheelScrollsTheGridOnlyWhileInputIsRead) {
    panel->listView = list_test::MakeList(8, 4, GalleryGridPanel::kColumns);
    eng::ScrollRect* scroll = panel->listView->scrollRect.get();
    // Starting in the middle leaves room both ways, so a stop at either end of the scroll range
    // cannot hide a movement.
    scroll->set_verticalNormalizedPosition(0.5f);
    // One notch of -1 lowers the normalized position by one default speed, which is towards the
    // bottom of the list.
    script->Wheel(-1.0f, Next());
    Frames(2);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f - game::WheelScroller::kDefaultSpeed, 1e-5f);

    fader->CrossFadeToColor(0.0f);
    Frames(2);
    // The position is taken once the screen is covered, and the wheel is then turned the other
    // way. If that turn were read, the value would rise.
    const float covered = scroll->verticalNormalizedPosition();
    script->Wheel(1.0f, Next());
    Frames(2);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), covered) << "not while the screen is covered";
}

}  // namespace
