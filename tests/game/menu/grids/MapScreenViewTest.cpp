// The map screen's picture half: which records get markers and with what ids, the party's own marker turned
// to its facing and animated, and a selection lighting its marker and the markers linked to its group.

#include "game/menu/grids/MapScreenView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "MapScreenFixture.h"
#include "engine/math/Quaternion.h"

namespace {

using map_screen_test::Entry;
using map_screen_test::IsAnimating;
using map_screen_test::Place;
using map_screen_test::ShownMarkers;

class MapScreenViewTest : public map_screen_test::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        view = MakeView(eng::GameObject::CreateUI("Root"));
        view->Initialize();
    }
    static float RotationOf(const game::grids::MapMarker& marker) {
        const eng::Quaternion& q = marker.icon->image->transform()->localRotation();
        return std::atan2(2.0f * q.w * q.z, 1.0f - 2.0f * q.z * q.z) * 180.0f / 3.14159265f;
    }

    game::MapScreenView* view = nullptr;
};

TEST_F(MapScreenViewTest, MarkersForListedEntriesThenPlacesNumberedByTheirListPosition) {
    const auto current = Place(0);
    const auto hidden = Place(5, 0, 0, false);
    const auto second = Place(6);
    view->Setup(nullptr, current, {hidden, second}, {Entry(41, 7), Entry(42, 7, 0, false)}, nullptr, false);
    // The unlisted entry has no marker; the places come from the last of [current, hidden, second], so the
    // second place is k = 2 and the party's k = 0; the hidden one has none.
    auto shown = ShownMarkers(*view);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0]->kind);
    EXPECT_EQ(shown[0]->id, 41);
    EXPECT_FALSE(shown[1]->kind);
    EXPECT_EQ(shown[1]->id, 2);
    EXPECT_EQ(shown[1]->groupId, 6);
    EXPECT_FALSE(shown[2]->kind);
    EXPECT_EQ(shown[2]->id, 0);
    EXPECT_TRUE(shown[2]->current);

    view->Setup(nullptr, current, {hidden, second}, {Entry(41, 7), Entry(42, 7, 0, false)}, nullptr, true);
    shown = ShownMarkers(*view);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1]->id, 42);
    EXPECT_TRUE(shown[1]->kind);
}

TEST_F(MapScreenViewTest, ThePartysMarkerFacesTheirWayAndAnimatesAndAFacingOutsideTheTableLeavesNoTurn) {
    for (const std::int32_t facing : {0, 1, 2, 3, 4, -1}) {
        view->Setup(nullptr, Place(0, 0, facing), {Place(3)}, {}, nullptr, false);
        const auto shown = ShownMarkers(*view);
        ASSERT_EQ(shown.size(), 2u);
        const game::grids::MapMarker* current = shown[1];
        ASSERT_TRUE(current->current);
        EXPECT_TRUE(IsAnimating(*current));
        EXPECT_FALSE(IsAnimating(*shown[0]));
        const float expected = facing >= 0 && facing < 4
                                   ? game::grids::MapMarker::kFacingAngles[static_cast<std::size_t>(facing)]
                                   : 0.0f;
        const float turned = std::fmod(RotationOf(*current) + 360.0f, 360.0f);
        EXPECT_NEAR(turned, std::fmod(expected + 360.0f, 360.0f), 0.01f) << facing;
    }
}

TEST_F(MapScreenViewTest, ASelectionLightsItsMarkerAndTheMarkersLinkedToItsGroupButNeverLinkZero) {
    const auto current = Place(0);
    view->Setup(nullptr, current, {},
                {Entry(1, 7), Entry(2, 3, 7), Entry(3, 4, 7), Entry(4, 0, 0), Entry(5, 9, 0)}, nullptr,
                false);
    const auto shown = ShownMarkers(*view);
    ASSERT_EQ(shown.size(), 6u);
    view->SelectMarker(1, true);
    EXPECT_TRUE(view->cursor->gameObject()->activeSelf());
    for (const auto* marker : shown) {
        const bool lit = marker->current || marker->id == 1 || marker->id == 2 || marker->id == 3;
        EXPECT_EQ(IsAnimating(*marker), lit) << marker->id << " kind " << marker->kind;
    }
    // A group 0 selection: the entry with link 0 is not lit by the group rule.
    view->SelectMarker(4, true);
    for (const auto* marker : shown)
        EXPECT_EQ(IsAnimating(*marker), marker->current || marker->id == 4) << marker->id;
    // The party's own row: its marker keeps animating, no other lights, and it is not in the lit list.
    view->SelectMarker(0, false);
    EXPECT_TRUE(view->highlighted.empty());
    for (const auto* marker : shown)
        EXPECT_EQ(IsAnimating(*marker), marker->current) << marker->id;
    // No such marker: the cursor hides and every other marker rests.
    view->SelectMarker(1, true);
    view->SelectMarker(99, true);
    EXPECT_FALSE(view->cursor->gameObject()->activeSelf());
    for (const auto* marker : shown)
        EXPECT_EQ(IsAnimating(*marker), marker->current) << marker->id;
}

TEST_F(MapScreenViewTest, ABuildReusesItsMarkersAndHidesTheOnesNotNeeded) {
    view->Setup(nullptr, Place(0), {Place(1), Place(2)}, {Entry(1, 1), Entry(2, 2)}, nullptr, false);
    ASSERT_EQ(view->markers.size(), 5u);
    view->Setup(nullptr, Place(0), {}, {Entry(8, 1)}, nullptr, false);
    EXPECT_EQ(view->markers.size(), 5u);
    const auto shown = ShownMarkers(*view);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->id, 8);
    EXPECT_TRUE(shown[1]->current);
}

}  // namespace
