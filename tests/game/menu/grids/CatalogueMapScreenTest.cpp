// The catalogue map screen over the sample's foes: list mode and page mode, the page turns and their arrows
// and guides, the page decide from both modes and from clicks, and cancel.
#include "game/menu/grids/CatalogueMapScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/input/KeyCode.h"
#include "game/core/MessageKeys.h"
#include "game/field/setup/OverrideFlags.h"
#include "game/menu/grids/CatalogueFixture.h"
#include "game/menu/grids/CatalogueListPanel.h"
#include "game/menu/grids/CatalogueMapView.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/input/ClickRelay.h"
#include "support/UiObjects.h"

namespace {

using eng::KeyCode;
using game::grids::CatalogueMapScreen;
using game::grids::CatalogueMapView;
using game::setup::OverrideFlags;
using testing_support::Child;

// Runs the whole map screen, with its list panel, page view, arrows and key guide, on scripted
// keys and checks which mode it is in and what it reports. The fixture ticks just the screen, and
// the screen passes the frame on to its list. Right on a revealed entry goes from list mode to
// page mode, where left and right turn pages; left on page 0 or cancel goes back. The list is
// locked while pages are open, so a decide goes to the page callback and not to the list's. The
// fixture gives the first entry three pages and the second one page, which the tests count on.
class RecordingScreen : public CatalogueMapScreen {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// Drops the list panel's own sounds, so that played on the screen holds what the screen itself
// sounded and cursor steps in the list leave no trace there.
class SilentListPanel : public game::grids::CatalogueListPanel {
protected:
    void PlaySe(std::int32_t) override {}
};

class CatalogueMapScreenTest : public catalogue_test::CatalogueFixture {
protected:
    void SetUp() override {
        // The page view makes its markers from this part. It goes into parts ahead of the base
        // set-up, and that order should be kept.
        parts[CatalogueMapView::kMarkerAssetKey] = eng::GameObject::CreateUI("MarkerAsset");
        CatalogueFixture::SetUp();
        // The first foe has three pages, the second one; both are revealed.
        list[0]->pageImageIds = {7, 8, 9};
        list[1]->pageImageIds = {7};
        eng::GameObject* root = eng::GameObject::CreateUI("MapScreen");
        screen = root->AddComponent<RecordingScreen>();
        screen->keyGuide = Child(root, "Guide")->AddComponent<game::KeyGuideBar>();
        screen->listPanel = BuildListPanel<SilentListPanel>(root);
        // The view gets a marker container and a cover but no labels or page image, since these
        // tests look at modes, arrows and reports and not at the drawn page.
        auto* view = Child(root, "Pages")->AddComponent<CatalogueMapView>();
        view->markerContainer = Child(view->gameObject(), "Markers");
        view->cover = Child(view->gameObject(), "Cover");
        screen->pageView = view;
        screen->leftArrow = Child(root, "Left");
        screen->rightArrow = Child(root, "Right");
        // The click relay sits on the page view's own object; tests call its action directly,
        // without a frame.
        screen->pageClickTarget = view->gameObject()->AddComponent<game::ClickRelay>();
        screen->Setup(
            resources.get(), [this](OverrideFlags* entry) { decided.push_back(entry); },
            [this](OverrideFlags* entry, std::int32_t page) { pageDecided.emplace_back(entry, page); },
            [this] { ++cancels; });
        // The list is handed over first, then bound with no entry asked for and a reset, which
        // leaves the cursor on the first entry.
        screen->SetEntryList(list);
        screen->SetEntries(nullptr, true);
        Step(2);
        // Sounds made during set-up are dropped, so the tests can compare the whole vector.
        screen->played.clear();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            screen->Tick();
        }
    }
    void Tap(KeyCode key) {
        script->Tap(key, Next());
        Step(2);
    }
    void TapTogether(KeyCode a, KeyCode b) {
        // No frame runs between the two calls of Next(), so both keys land on the same frame.
        script->Tap(a, Next());
        script->Tap(b, Next());
        Step(2);
    }
    // The guide's page-turn lines (the bar itself leaves out the move keys' line).
    std::size_t TurnLines() const {
        std::size_t lines = 0;
        // Both directions use the same guide text, so the count tells how many ways the page can
        // turn: 0 for a single page, 1 at either end, 2 in the middle.
        for (const auto& request : screen->keyGuide->requests())
            lines += request.text == game::MessageKeys::At(CatalogueMapScreen::kGuideTurn) ? 1 : 0;
        return lines;
    }
    bool GuideHas(std::int32_t place) const {
        for (const auto& request : screen->keyGuide->requests())
            if (request.text == game::MessageKeys::At(place))
                return true;
        return false;
    }
    bool Left() const { return screen->leftArrow->activeSelf(); }
    bool Right() const { return screen->rightArrow->activeSelf(); }

    RecordingScreen* screen = nullptr;
    std::vector<OverrideFlags*> decided;
    std::vector<std::pair<OverrideFlags*, std::int32_t>> pageDecided;
    int cancels = 0;
};

TEST_F(CatalogueMapScreenTest, RightOnARevealedEntryTurnsItsPagesAndLeftOnTheFirstPageGoesBack) {
    EXPECT_TRUE(GuideHas(CatalogueMapScreen::kGuidePageDecide)) << "the list guide";

    // The first press opens page 0 and does not turn to page 1; that is why the left arrow is
    // hidden below while the right one shows.
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(screen->mode(), CatalogueMapScreen::kPageMode);
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{CatalogueMapScreen::kMoveSound});
    EXPECT_TRUE(screen->listPanel->locked());
    EXPECT_FALSE(Left());
    EXPECT_TRUE(Right());
    EXPECT_FALSE(GuideHas(CatalogueMapScreen::kGuidePageDecide)) << "the page guide";
    EXPECT_EQ(TurnLines(), 1u) << "turn forward only";

    // Two more presses go from page 0 through 1 to 2, the last of three.
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(screen->page(), 2);
    EXPECT_TRUE(Left());
    EXPECT_FALSE(Right());
    EXPECT_EQ(TurnLines(), 1u) << "turn back only";
    // Back to page 1, where both turns are offered, and then forward again to test the end of the
    // pages.
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(TurnLines(), 2u) << "both ways from the middle page";
    Tap(KeyCode::RightArrow);
    screen->played.clear();
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(screen->page(), 2) << "the last page stays";
    EXPECT_TRUE(screen->played.empty()) << "silently";

    // Two presses go from page 2 to page 0 and stay in page mode. Leaving takes a further press
    // made on page 0 itself.
    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(screen->page(), 0);
    EXPECT_EQ(screen->mode(), CatalogueMapScreen::kPageMode);
    screen->played.clear();
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(screen->mode(), CatalogueMapScreen::kListMode) << "left on page 0 returns to the list";
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{CatalogueMapScreen::kMoveSound});
    EXPECT_FALSE(screen->listPanel->locked());
    EXPECT_FALSE(Left());
    EXPECT_FALSE(Right());
}

TEST_F(CatalogueMapScreenTest, AOnePageEntryShowsNoArrowsAndTheShortPageGuide) {
    Tap(KeyCode::DownArrow);
    ASSERT_EQ(screen->listPanel->GetSelectedEntry(), list[1]);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(screen->mode(), CatalogueMapScreen::kPageMode);
    EXPECT_FALSE(Left());
    EXPECT_FALSE(Right());
    EXPECT_EQ(TurnLines(), 0u);
    Tap(KeyCode::Backspace);
    EXPECT_EQ(screen->mode(), CatalogueMapScreen::kListMode) << "cancel in page mode returns to the list";
    // The same key has two meanings: in page mode it closes the pages, and the cancel callback
    // runs just from list mode.
    EXPECT_EQ(cancels, 0);
}

TEST_F(CatalogueMapScreenTest, RightOnAnUnrevealedEntryDoesNothingAndCancelThenLeaves) {
    // Three steps reach index 3, an unrevealed entry; the assertion guards the rest of the test
    // against a change in the sample.
    for (int i = 0; i < 3; ++i)
        Tap(KeyCode::DownArrow);
    ASSERT_FALSE(screen->revealed());
    screen->played.clear();
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(screen->mode(), CatalogueMapScreen::kListMode);
    EXPECT_TRUE(screen->played.empty());
    // Right has nothing to open here, so it must not use up the frame: the cancel pressed with it
    // still gets through, with its sound.
    TapTogether(KeyCode::RightArrow, KeyCode::Backspace);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{CatalogueMapScreen::kCancelSound});
}

TEST_F(CatalogueMapScreenTest, OptionPageDecidesInListModeEvenUnrevealedAndDecideInPageMode) {
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::RightArrow);
    // Closing the pages keeps the page number, so option in list mode reports page 1 for the first
    // entry.
    Tap(KeyCode::Backspace);  // back to the list on page 1
    Tap(KeyCode::Tab);
    ASSERT_EQ(pageDecided.size(), 1u);
    EXPECT_EQ(pageDecided[0], std::make_pair(list[0], 1)) << "the page left open until the cursor moves";

    for (int i = 0; i < 3; ++i)
        Tap(KeyCode::DownArrow);
    Tap(KeyCode::Tab);
    ASSERT_EQ(pageDecided.size(), 2u);
    // Moving the cursor has put the page back from 1 to 0.
    EXPECT_EQ(pageDecided[1], std::make_pair(list[3], 0)) << "option asks for no reveal";
    EXPECT_TRUE(decided.empty());

    for (int i = 0; i < 3; ++i)
        Tap(KeyCode::UpArrow);
    // The cursor is on the first entry again, and its pages open at 0 and not at the page 1 seen
    // earlier, so the decide reports 0.
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::Return);
    ASSERT_EQ(pageDecided.size(), 3u);
    EXPECT_EQ(pageDecided[2], std::make_pair(list[0], 0));
    EXPECT_TRUE(decided.empty()) << "the list does not decide in page mode";
}

TEST_F(CatalogueMapScreenTest, AClickOnThePageViewEntersPageModeSilentlyThenPageDecides) {
    // The first click just opens the pages, without the sound that the right key makes. The
    // second, now in page mode, reports the page with a sound.
    screen->pageClickTarget->primaryAction();
    EXPECT_EQ(screen->mode(), CatalogueMapScreen::kPageMode);
    EXPECT_TRUE(screen->played.empty());
    screen->pageClickTarget->primaryAction();
    ASSERT_EQ(pageDecided.size(), 1u);
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{CatalogueMapScreen::kMoveSound});

    // Back in list mode first, since the list is locked while pages are open and the steps down
    // would not move it.
    Tap(KeyCode::Backspace);
    for (int i = 0; i < 3; ++i)
        Tap(KeyCode::DownArrow);
    screen->pageClickTarget->primaryAction();
    EXPECT_EQ(screen->mode(), CatalogueMapScreen::kListMode)
        << "an unrevealed entry's page view ignores clicks";
}

}  // namespace
