/*
 * Opens a picture viewer with its pager on a chosen record and drives both with scripted keys,
 * comparing page, arrows, overlay and sounds. The two share the current index in RecentAssetCache:
 * it holds a record number counted from 1 before Open and a page counted from 0 afterwards. Make
 * must therefore set the cache and link the objects in a fixed order. Viewer and pager add their
 * sounds to one list, so the order between them can be checked. A separate test covers the sizing
 * rule for pictures, which needs no objects.
 */
#include "game/menu/grids/GalleryViewerScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/grids/GalleryPager.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/UiFader.h"

namespace {

using game::GalleryPager;
using game::RecentAssetCache;

TEST(GalleryPagerFitTest, APictureTallerThanThePrefabsIsScaledToItsHeightAndASmallerOneKeepsItsSize) {
    const struct {
        eng::Vector2 size;
        eng::Vector2 shown;
    } cases[] = {{{1600.0f, 1200.0f}, {800.0f, 600.0f}},
                 {{400.0f, 300.0f}, {400.0f, 300.0f}},
                 {{640.0f, 600.0f}, {640.0f, 600.0f}}};
    for (const auto& c : cases) {
        // 600 is the height limit. A picture 1200 high is scaled by 600 / 1200 = 0.5 on both axes,
        // so 1600 x 1200 becomes 800 x 600. One of exactly 600 is left alone, and a lower one is
        // not enlarged.
        const eng::Vector2 shown = GalleryPager::FittedSize(c.size, 600.0f);
        EXPECT_FLOAT_EQ(shown.x, c.shown.x) << c.size.x << " x " << c.size.y;
        EXPECT_FLOAT_EQ(shown.y, c.shown.y) << c.size.x << " x " << c.size.y;
    }
}

// A viewer stepped every frame as its controller does, keeping the sounds it and its pager play.
class RecordingViewer : public game::GalleryViewerScreen {
public:
    // Points at the fixture's list, which the pager uses too. It must be set before the first
    // sound, since PlaySe uses it without a check.
    std::vector<std::int32_t>* played = nullptr;
    // Lets the engine's frames step the viewer, so the tests need no controller.
    void Update() override { Frame(); }

protected:
    void PlaySe(std::int32_t id) override { played->push_back(id); }
};

class RecordingPager : public GalleryPager {
public:
    std::vector<std::int32_t>* played = nullptr;

protected:
    void PlaySe(std::int32_t id) override { played->push_back(id); }
};

class GalleryViewerTest : public InputFixture {
protected:
    GalleryViewerTest() {
        eng::GameObject* faderObject = eng::GameObject::CreateUI("Fader");
        fader = faderObject->AddComponent<game::UiFader>();
        fader->graphic = faderObject->AddComponent<eng::Image>();
        fader->Init();
        // The screen visible again after a fade: the only time the gallery reads input.
        fader->CrossFade(0.0f, eng::Color::black());
    }
    // A viewer over `pages` pages, opened on the record id.
    void Make(std::int32_t pages, std::int32_t recordId) {
        // The cache holds the highest page index, not the number of pages, so three pages are
        // stored as 2. It is set before Init and Open.
        RecentAssetCache::Instance().maxIndex = pages - 1;
        eng::GameObject* root = eng::GameObject::CreateUI("Viewer");
        viewer = root->AddComponent<RecordingViewer>();
        viewer->played = &played;
        pager = eng::GameObject::CreateUI("Pager")->AddComponent<RecordingPager>();
        pager->played = &played;
        eng::GameObject* picture = eng::GameObject::CreateUI("Picture");
        // Gives the picture the prefab's height of 600. The size belongs to RectTransform, so the
        // transform has to be cast to it first.
        dynamic_cast<eng::RectTransform*>(picture->transform())->set_sizeDelta({1280.0f, 600.0f});
        pager->picture = picture->AddComponent<eng::Image>();
        pager->previousArrow = eng::GameObject::CreateUI("Previous");
        pager->nextArrow = eng::GameObject::CreateUI("Next");
        viewer->pager = pager;
        for (const char* name : {"A", "B", "C"})
            viewer->overlayParts.emplace_back(eng::GameObject::CreateUI(name));
        viewer->back = [this] { ++backs; };
        // Init runs once the pager, its arrows, the overlay parts and the back callback are in
        // place.
        viewer->Init();
        // Open expects the record number here and replaces it with the page: record 3 leaves 2 in
        // the cache. The number must be written again before another Open.
        RecentAssetCache::Instance().currentIndex = recordId;
        viewer->Open();
        Frames(2);
    }
    void Tap(eng::KeyCode key) {
        script->Tap(key, Next());
        Frames(2);
    }

    game::UiFader* fader = nullptr;
    RecordingViewer* viewer = nullptr;
    RecordingPager* pager = nullptr;
    // Make does not clear this list, so sounds from an earlier viewer in the same test stay in it.
    std::vector<std::int32_t> played;
    int backs = 0;
};

TEST_F(GalleryViewerTest, OpeningRecordKShowsPageKMinus1AndTheArrowsFollowThePage) {
    // The page's place decides the state and both arrows: a previous arrow needs a page before it
    // and a next arrow needs one after it. A single page has neither, which is why it has a state
    // apart from the first page's.
    const struct {
        std::int32_t pages;
        std::int32_t record;
        std::int32_t state;
        bool previous;
        bool next;
    } cases[] = {{1, 1, GalleryPager::kSinglePage, false, false},
                 {3, 1, GalleryPager::kFirstPage, false, true},
                 {3, 2, GalleryPager::kMiddlePage, true, true},
                 {3, 3, GalleryPager::kFinalPage, true, false}};
    for (const auto& c : cases) {
        Make(c.pages, c.record);
        EXPECT_EQ(pager->page(), c.record - 1);
        EXPECT_EQ(RecentAssetCache::Instance().currentIndex, c.record - 1);
        EXPECT_EQ(pager->arrowState(), c.state);
        EXPECT_EQ(viewer->guideState(), c.state) << "the guide follows the arrows";
        EXPECT_EQ(pager->previousArrow->activeSelf(), c.previous) << c.record << " of " << c.pages;
        EXPECT_EQ(pager->nextArrow->activeSelf(), c.next) << c.record << " of " << c.pages;
    }
}

TEST_F(GalleryViewerTest, PageKeysDoNothingAtTheEndsAndWithOnePage) {
    Make(1, 1);
    Tap(eng::KeyCode::LeftArrow);
    Tap(eng::KeyCode::RightArrow);
    EXPECT_EQ(pager->page(), 0);
    EXPECT_TRUE(played.empty()) << "no turn, no sound";
    // Turning a page fades the screen, so a fader that is still revealed is a second sign that no
    // turn began.
    EXPECT_TRUE(fader->IsRevealedAfterFade()) << "and no fade";
    // With three pages a turn is possible in general, so this part shows that the first page alone
    // stops the left key.
    Make(3, 1);
    Tap(eng::KeyCode::LeftArrow);
    EXPECT_EQ(pager->page(), 0);
    EXPECT_TRUE(played.empty());
}

TEST_F(GalleryViewerTest, DecideTogglesTheOverlayAndBringsTheArrowsBackByThePageAndCancelCloses) {
    // On the final page only the previous arrow is shown, so the two arrows must end up different
    // when the overlay returns.
    Make(3, 3);
    Tap(eng::KeyCode::Return);
    EXPECT_FALSE(viewer->overlayShown());
    for (const auto& part : viewer->overlayParts)
        EXPECT_FALSE(part->activeSelf());
    // The arrow is hidden by hand, so the check after the second press passes only if showing the
    // overlay sets the arrows again.
    pager->previousArrow->SetActive(false);
    Tap(eng::KeyCode::Return);
    EXPECT_TRUE(viewer->overlayShown());
    for (const auto& part : viewer->overlayParts)
        EXPECT_TRUE(part->activeSelf());
    EXPECT_TRUE(pager->previousArrow->activeSelf());
    EXPECT_FALSE(pager->nextArrow->activeSelf()) << "the final page has no next arrow";
    // Hiding and showing each play sound 2, and resetting the arrows adds none.
    EXPECT_EQ(played, (std::vector<std::int32_t>{2, 2}));
    Tap(eng::KeyCode::Backspace);
    EXPECT_EQ(played, (std::vector<std::int32_t>{2, 2, 902}));
    // Cancel closes the viewer through the callback, which must run exactly once.
    EXPECT_EQ(backs, 1);
}

}  // namespace
