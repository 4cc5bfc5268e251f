/*
 * Plays key presses into the gallery's grid and detail screens, which share the picture index in
 * RecentAssetCache. The grid moves a cursor of its own and hands it to the cache on decide, while
 * the detail screen changes the cached index as it pages. maxIndex is the last valid index, so
 * there are maxIndex + 1 pictures and -1 means none. The grid takes its starting cursor from the
 * cache in Open, so the cache is set first.
 */
#include "game/system/gallery/GalleryScreens.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/input/InputScript.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/input/InputFixture.h"

namespace {

using game::GalleryDetailScreen;
using game::GalleryGridScreen;
using game::RecentAssetCache;

// Ticks a screen inside each frame, as its controller does while its state shows.
template <class Screen>
class ScreenDriver : public eng::MonoBehaviour {
public:
    Screen* screen = nullptr;
    void Update() override {
        if (screen != nullptr)
            screen->Tick();
    }
};

class GalleryScreensTest : public InputFixture {
protected:
    // Puts the screen on a UI object and a driver that ticks it on a second object. The screen is
    // initialized here, but the test still has to set its callbacks and call Open.
    template <class Screen>
    Screen* Make() {
        eng::GameObject* go = eng::GameObject::CreateUI("Screen");
        auto* screen = go->AddComponent<Screen>();
        eng::GameObject::Create("Driver")->AddComponent<ScreenDriver<Screen>>()->screen = screen;
        screen->Initialize();
        return screen;
    }
    // Scripts the key for the coming frame and then runs two: the first sees the press, and the
    // second keeps it apart from a following tap of the same key.
    void Tap(eng::KeyCode key) {
        script->Tap(key, Next());
        Frames(1);
        Frames(1);
    }
    RecentAssetCache& cache = RecentAssetCache::Instance();
};

TEST_F(GalleryScreensTest, TheGridCursorGoesRoundByOneAndByARowAndDecideMakesItTheCurrentPicture) {
    cache.maxIndex = 4;
    cache.currentIndex = 4;
    GalleryGridScreen* grid = Make<GalleryGridScreen>();
    int chosen = 0;
    grid->chosen = [&] { ++chosen; };
    grid->Open();
    EXPECT_EQ(grid->Cursor(), 4) << "opens on the current picture";
    // (step, cursor after) over five pictures in rows of three.
    const struct {
        eng::KeyCode key;
        int cursor;
    } steps[] = {{eng::KeyCode::RightArrow, 0},
                 {eng::KeyCode::LeftArrow, 4},
                 {eng::KeyCode::DownArrow, 2},
                 {eng::KeyCode::UpArrow, 4},
                 {eng::KeyCode::UpArrow, 1}};
    // Moves wrap over the whole picture count, not within a row or column: right from 4 gives 5 -
    // 5 = 0, left from 0 gives 4, down from 4 gives 7 - 5 = 2, up from 2 gives -1 + 5 = 4, and up
    // again gives 1.
    for (const auto& step : steps) {
        Tap(step.key);
        EXPECT_EQ(grid->Cursor(), step.cursor);
    }
    Tap(eng::KeyCode::Return);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(cache.currentIndex, 1);
    // One pick until it is opened again: a second decide during the fade asks for nothing.
    Tap(eng::KeyCode::Return);
    EXPECT_EQ(chosen, 1);
    grid->Open();
    Tap(eng::KeyCode::Return);
    EXPECT_EQ(chosen, 2);
}

TEST_F(GalleryScreensTest, AnEmptyGalleryChoosesNothingAndStillGoesBackOnce) {
    // A count of zero leaves nothing to wrap over, so the moves have to keep the cursor at 0.
    cache.maxIndex = -1;
    cache.currentIndex = 0;
    GalleryGridScreen* grid = Make<GalleryGridScreen>();
    int chosen = 0;
    int back = 0;
    grid->chosen = [&] { ++chosen; };
    grid->back = [&] { ++back; };
    grid->Open();
    for (eng::KeyCode key : {eng::KeyCode::RightArrow, eng::KeyCode::DownArrow, eng::KeyCode::Return})
        Tap(key);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(grid->Cursor(), 0);
    Tap(eng::KeyCode::Backspace);
    Tap(eng::KeyCode::Backspace);
    // Back is answered once per opening, just as decide is.
    EXPECT_EQ(back, 1);
}

TEST_F(GalleryScreensTest, TheDetailPagesRoundAtBothEndsAndAOnePictureGalleryStaysPut) {
    cache.maxIndex = 2;
    cache.currentIndex = 0;
    GalleryDetailScreen* detail = Make<GalleryDetailScreen>();
    detail->Open();
    Tap(eng::KeyCode::LeftArrow);
    EXPECT_EQ(cache.currentIndex, 2);
    Tap(eng::KeyCode::RightArrow);
    EXPECT_EQ(cache.currentIndex, 0);

    // Changed while the screen is open, so paging has to use the limit of the moment: with one
    // picture, 0 + 1 wraps to 0.
    cache.maxIndex = 0;
    Tap(eng::KeyCode::RightArrow);
    EXPECT_EQ(cache.currentIndex, 0);
    int back = 0;
    detail->back = [&] { ++back; };
    Tap(eng::KeyCode::Backspace);
    EXPECT_EQ(back, 1);
    EXPECT_FALSE(detail->IsOpen());
}

}  // namespace
