// The map screen as its presenter drives it: where the cursor starts, what a second opening rebuilds, and
// the close input.

#include "game/menu/grids/MapScreen.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "MapScreenFixture.h"
#include "engine/input/KeyCode.h"
#include "game/menu/grids/MapScreenData.h"

namespace {

using eng::KeyCode;
using map_screen_test::Entry;
using map_screen_test::Place;
using map_screen_test::ShownMarkers;

class MapScreenTest : public map_screen_test::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        screen = MakeScreen();
        screen->Initialize();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            screen->Tick();
        }
    }
    std::int32_t Index() const { return screen->placeList->cursor->Index(); }

    game::MapScreen* screen = nullptr;
};

TEST_F(MapScreenTest, TheCursorStartsOnThePartysPlaceOrOnTheEntryOfTheCurrentId) {
    EXPECT_FALSE(screen->active);
    EXPECT_EQ(screen->CurrentState(), game::MapScreen::kClosed);
    game::MapScreenData data;
    data.places = {Place(1), Place(2)};
    data.currentPlace = Place(0);
    data.entries = {Entry(5, 3), Entry(6, 8)};
    // The party's place is among the places as well: the start is the first row holding that very record,
    // the leading one.
    data.places.push_back(data.currentPlace);
    screen->Open(nullptr, data);
    EXPECT_TRUE(screen->active);
    EXPECT_EQ(screen->CurrentState(), game::MapScreen::kOpen);
    EXPECT_EQ(Index(), 0);

    data.currentId = 8;
    screen->Close();
    screen->Open(nullptr, data);
    EXPECT_EQ(Index(), 5) << "rows: 4 places, then entries 5 and 6";
    // The entry's marker is the one the cursor's row lit.
    ASSERT_FALSE(screen->view->highlighted.empty());
    EXPECT_EQ(screen->view->highlighted.front()->id, 6);

    // A current id no entry has: the party's place.
    data.currentId = 99;
    screen->Close();
    screen->Open(nullptr, data);
    EXPECT_EQ(Index(), 0);
}

TEST_F(MapScreenTest, ReopeningRebuildsRowsAndMarkersFromTheNewData) {
    game::MapScreenData first;
    first.currentPlace = Place(0);
    first.places = {Place(1), Place(2), Place(3)};
    first.entries = {Entry(1, 1), Entry(2, 2)};
    screen->Open(nullptr, first);
    EXPECT_EQ(screen->placeList->ShownRowCount(), 6);
    EXPECT_EQ(ShownMarkers(*screen->view).size(), 6u);
    screen->Close();

    game::MapScreenData second;
    second.currentPlace = Place(0);
    second.entries = {Entry(9, 4)};
    screen->Open(nullptr, second);
    EXPECT_EQ(screen->placeList->ShownRowCount(), 2);
    const auto shown = ShownMarkers(*screen->view);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->id, 9);
    EXPECT_EQ(screen->placeList->rows[1]->id, 9);
}

TEST_F(MapScreenTest, CancelAndTheSecondOptionInOneFrameCloseOnce) {
    game::MapScreenData data;
    data.currentPlace = Place(0);
    screen->Open(nullptr, data);
    Step();
    ASSERT_TRUE(screen->active);
    script->Tap(KeyCode::Backspace, Next());
    script->Tap(KeyCode::Q, Next());
    Step();
    EXPECT_FALSE(screen->active);
    EXPECT_EQ(screen->CurrentState(), game::MapScreen::kClosed);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_FALSE(screen->placeList->gameObject()->activeSelf());
    Step(2);
    EXPECT_EQ(screen->CurrentState(), game::MapScreen::kClosed);
}

}  // namespace
