// The map viewer's entry list, marker panel, detail pane and caption pair, and the screen that wires them:
// which entries get rows and markers, what a selection scrolls, lights and shows, and how back closes.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/items/CaptionPair.h"
#include "game/menu/items/MapEntry.h"
#include "game/menu/items/MapEntryDetailPane.h"
#include "game/menu/items/MapListPanel.h"
#include "game/menu/items/MapListRow.h"
#include "game/menu/items/MapMarker.h"
#include "game/menu/items/MapMarkerPanel.h"
#include "game/menu/items/MapViewerScreen.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/IconCell.h"
#include "game/ui/widgets/MapMarkerIcon.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/VerticalListScroller.h"
#include "support/EngineTest.h"

namespace map_viewer_panels_test {

using game::items::MapEntry;
using game::items::MapListPanel;
using game::items::MapListRow;
using game::items::MapMarker;
using game::items::MapMarkerPanel;
using EntryPtr = std::shared_ptr<const MapEntry>;
using Entries = std::vector<EntryPtr>;

// Distance between row tops. The viewport is two of these high, 64, so rows 0 and 1 fit and row 3,
// starting at 96, lies below it.
constexpr float kPitch = 32.0f;

eng::GameObject* Child(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// Gives null for an object whose transform is not a RectTransform. The callers use the result
// unchecked, so pass only objects made by CreateUI or Child.
eng::RectTransform* Rect(eng::GameObject* object) {
    return dynamic_cast<eng::RectTransform*>(object->transform());
}

// A point entry (shown by default) or a place (visited by default, place id = id).
EntryPtr Point(std::int32_t id, bool shown = true, std::int32_t direction = 0, bool arrowHidden = false) {
    auto entry = std::make_shared<MapEntry>();
    entry->id = id;
    entry->iconValue = 1;
    entry->shown = shown;
    entry->direction = direction;
    entry->arrowHidden = arrowHidden;
    return entry;
}

// The two icon values differ, so a test can tell which one a marker took: 2 for a visited place, 3
// for one not visited. Both have sprites in Open.
EntryPtr Place(std::int32_t id, bool visited = true, std::vector<std::int32_t> attributes = {}) {
    auto entry = std::make_shared<MapEntry>();
    entry->id = id;
    entry->placeId = id;
    entry->iconValue = 2;
    entry->otherIconValue = 3;
    entry->visited = visited;
    // Four different values, so a text in the wrong slot is noticed: place 7 gives 7, 8, 9 and 10.
    entry->numbers = {id, id + 1, id + 2, id + 3};
    entry->attributes = std::move(attributes);
    return entry;
}

// Keeps the screen's sounds apart from the list's. A row click is checked in the list's record,
// the back button in this one.
class RecordingViewer : public game::items::MapViewerScreen {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class RecordingList : public MapListPanel {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The screen's parts built in code as the viewer's host builds them: a list two rows high (rows 32 apart),
// the detail pane with icons for ids 12, 13 and 14, the marker panel, the captions, and cursors made here
// (the cursor prefab is not loaded in these tests).
class MapViewerPanelsTest : public EngineTest {
protected:
    // The constraint is set by hand because the cursor is assembled from bare components, with no
    // prefab to bring one along.
    static game::MenuCursor* Cursor(eng::GameObject* parent) {
        eng::GameObject* object = Child(parent, "Cursor");
        auto* cursor = object->AddComponent<game::MenuCursor>();
        cursor->constraint = object->AddComponent<eng::PositionConstraint>();
        return cursor;
    }

    // Overwrites every pointer of the fixture, so a test may call it again to get a fresh,
    // unopened screen. Rows and markers fetched earlier then belong to the former screen.
    void SetUp() override {
        eng::GameObject* root = eng::GameObject::CreateUI("MapViewer");
        screen = root->AddComponent<RecordingViewer>();
        screen->listPanel = list = MakeList(root);
        screen->markerPanel = markers = MakeMarkers(root);
        eng::GameObject* captionObject = Child(root, "Captions");
        captions = captionObject->AddComponent<game::items::CaptionPair>();
        captions->firstCaption = Child(captionObject, "First")->AddComponent<eng::Text>();
        captions->secondCaption = Child(captionObject, "Second")->AddComponent<eng::Text>();
        screen->captions = captions;
        screen->backButton = Child(root, "Back")->AddComponent<eng::Button>();
    }

    RecordingList* MakeList(eng::GameObject* parent) {
        eng::GameObject* object = Child(parent, "List");
        auto* panel = object->AddComponent<RecordingList>();
        panel->rowPitch = kPitch;
        eng::GameObject* scrollObject = Child(object, "Scroll");
        auto* scrollRect = scrollObject->AddComponent<eng::ScrollRect>();
        eng::GameObject* viewport = Child(scrollObject, "Viewport");
        // Only the height matters to the scrolling test: 2 * 32 = 64, less than the 128 that four
        // rows take up.
        Rect(viewport)->set_sizeDelta({240.0f, 2.0f * kPitch});
        scrollRect->viewport = Rect(viewport);
        eng::GameObject* content = Child(viewport, "Content");
        scrollRect->content = Rect(content);
        auto* scroller = scrollObject->AddComponent<game::VerticalListScroller>();
        scroller->scrollRect = scrollRect;
        panel->scroll.view = scroller;
        panel->scroll.content = content;
        panel->scroll.cursorParent = Child(object, "CursorParent");
        panel->scroll.parts.first = Child(object, "PartA");
        panel->scroll.parts.second = Child(object, "PartB");
        panel->cursor = Cursor(object);
        eng::GameObject* paneObject = Child(object, "Detail");
        pane = paneObject->AddComponent<game::items::MapEntryDetailPane>();
        pane->root = Child(paneObject, "Root");
        pane->title = Child(pane->root.get(), "Title")->AddComponent<eng::Text>();
        // The order fixes the indexes the tests use: cell 0 is key 12, cell 1 is key 13, cell 2 is
        // key 14. No cell has key 99, which stands for an attribute without an icon.
        for (const std::int32_t key : {12, 13, 14}) {
            auto* cell = Child(pane->root.get(), "Icon")->AddComponent<game::IconCell>();
            cell->key = key;
            pane->attributeIcons.emplace_back(cell);
        }
        for (auto& number : pane->numberTexts)
            number = Child(pane->root.get(), "Number")->AddComponent<eng::Text>();
        panel->detailPane = pane;
        eng::GameObject* rowObject = Child(object, "RowTemplate");
        // Four units shorter than the pitch, so neighbouring rows leave a gap and do not touch.
        Rect(rowObject)->set_sizeDelta({240.0f, kPitch - 4.0f});
        auto* row = rowObject->AddComponent<MapListRow>();
        row->label = Child(rowObject, "Label")->AddComponent<eng::Text>();
        row->anchor = Child(rowObject, "Anchor");
        row->animator = rowObject->AddComponent<eng::Animator>();
        row->button = rowObject->AddComponent<eng::Button>();
        panel->rowTemplate = row;
        // The template is switched off once it is complete, so that it does not appear as a row
        // itself. Rows made for entries have to be active to count in ShownRows.
        rowObject->SetActive(false);
        return panel;
    }

    // Builds the marker panel with an inactive template, as MakeList does for rows. The icon part
    // and the arrow are separate images, since an arrow can be hidden or turned while the icon
    // stays as it is.
    MapMarkerPanel* MakeMarkers(eng::GameObject* parent) {
        eng::GameObject* object = Child(parent, "Markers");
        auto* panel = object->AddComponent<MapMarkerPanel>();
        panel->mapImage = Child(object, "Map")->AddComponent<eng::Image>();
        panel->secondPart = Child(object, "Frame");
        panel->markerParent = Child(object, "MarkerParent");
        panel->cursorParent = Child(object, "CursorParent");
        panel->cursor = Cursor(object);
        eng::GameObject* marker = Child(object, "MarkerTemplate");
        auto* icon = marker->AddComponent<game::MapMarkerIcon>();
        icon->image = Child(marker, "Icon")->AddComponent<eng::Image>();
        icon->cursorAnchor = Child(marker, "Anchor");
        icon->animator = marker->AddComponent<eng::Animator>();
        icon->animatedPart = Child(marker, "Glow");
        auto* part = marker->AddComponent<MapMarker>();
        part->parts = icon;
        part->arrow = Child(marker, "Arrow")->AddComponent<eng::Image>();
        panel->markerTemplate = part;
        marker->SetActive(false);
        return panel;
    }

    // Opens the screen on a small data set. The arguments are moved into the data, so entries a
    // test needs later must be kept in its own pointer. With the default placeId of 0 the cursor
    // starts on the first row.
    void Open(EntryPtr current, Entries extras, Entries places, bool showAll = false,
              std::int32_t placeId = 0) {
        game::items::MapViewerData data;
        data.current = std::move(current);
        data.extras = std::move(extras);
        data.places = std::move(places);
        data.showAll = showAll;
        // Covers the icon values of Point and Place and no others, so any other key, such as 42,
        // has no sprite.
        for (const std::int32_t key : {1, 2, 3})
            data.sprites.emplace(key, eng::Sprite::Create("icon " + std::to_string(key)));
        screen->Open(nullptr, std::move(data), placeId);
    }

    // Skips null and inactive rows, so the result's indexes count shown rows only. Tests call it
    // again after each Open, because the rows may have changed.
    std::vector<MapListRow*> ShownRows() const {
        std::vector<MapListRow*> shown;
        for (const auto& row : list->rows)
            if (row && row->gameObject()->activeSelf())
                shown.push_back(row.get());
        return shown;
    }

    // Keeps the order of the panel's marker list, which is places first, then points from the last
    // to the current one. That is not the drawing order, which follows the sibling index.
    std::vector<MapMarker*> ShownMarkers() const {
        std::vector<MapMarker*> shown;
        for (const auto& marker : markers->markers)
            if (marker && marker->gameObject()->activeSelf())
                shown.push_back(marker.get());
        return shown;
    }

    RecordingViewer* screen = nullptr;
    RecordingList* list = nullptr;
    MapMarkerPanel* markers = nullptr;
    game::items::MapEntryDetailPane* pane = nullptr;
    game::items::CaptionPair* captions = nullptr;
};

// (value, kind) of every shown row, in order.
std::vector<std::pair<std::int32_t, bool>> RowKeys(const std::vector<MapListRow*>& rows) {
    std::vector<std::pair<std::int32_t, bool>> keys;
    for (const MapListRow* row : rows)
        keys.emplace_back(row->value, row->kindFlag);
    return keys;
}

TEST_F(MapViewerPanelsTest, RowsListTheShownPointsThenTheVisitedPlacesWithAPlaceId) {
    struct Case {
        const char* what;
        bool currentShown;
        bool showAll;
        std::vector<std::pair<std::int32_t, bool>> rows;
    };
    const Case cases[] = {
        {"every point shown", true, false, {{0, false}, {1, false}, {7, true}}},
        {"the current entry not shown: the first row is the extra", false, false, {{1, false}, {7, true}}},
        {"show-all marks the unvisited place but lists it no more",
         true,
         true,
         {{0, false}, {1, false}, {7, true}}},
    };
    // All cases open the same screen in turn, so rows left over from the case before would also
    // break the comparison.
    for (const Case& c : cases) {
        // Copied because Place returns a pointer to a const entry. Clearing the place id of a
        // visited place leaves that as the one reason for it to get no row.
        auto noPlaceId = std::make_shared<MapEntry>(*Place(9));
        noPlaceId->placeId = 0;
        Open(Point(0, c.currentShown), {Point(5)}, {Place(7), Place(8, false), noPlaceId}, c.showAll);
        EXPECT_EQ(RowKeys(ShownRows()), c.rows) << c.what;
        EXPECT_EQ(list->CursorIndex(), 0) << c.what;
    }
}

TEST_F(MapViewerPanelsTest, TheUnvisitedPlaceIsMarkedOnlyWithShowAllWithItsOtherIconBeneathTheOthers) {
    // Without show-all, place 8 gets no marker, which leaves place 7 and the current point.
    Open(Point(0), {}, {Place(7), Place(8, false)}, false);
    std::vector<MapMarker*> shown = ShownMarkers();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->id, 7);
    EXPECT_EQ(shown[0]->iconKey(), 2);

    // A fresh panel, so the unvisited place's marker is newly made.
    SetUp();
    Open(Point(0), {}, {Place(7), Place(8, false)}, true);
    shown = ShownMarkers();
    ASSERT_EQ(shown.size(), 3u);
    // Places come first in the marker list, so place 8 follows place 7 at index 1, while its
    // sibling index is 0.
    const MapMarker* unvisited = shown[1];
    EXPECT_EQ(unvisited->id, 8);
    EXPECT_TRUE(unvisited->kindFlag);
    EXPECT_EQ(unvisited->iconKey(), 3) << "the other icon of a place not visited";
    EXPECT_EQ(unvisited->transform()->GetSiblingIndex(), 0) << "drawn beneath the others";
}

TEST_F(MapViewerPanelsTest, OnlyTheCurrentEntrysArrowTurnsAndADirectionOutsideTheTableLeavesIt) {
    struct Case {
        std::int32_t direction;
        float angle;
    };
    const auto& angles = MapMarker::ArrowAngles();
    // Directions 0 to 3 index the angle table; 4 and -1 lie just past either end and must give 0.
    // Direction 4 runs straight after 3 on the same panel, so the 0 has to hold whatever the
    // earlier case left behind.
    const Case cases[] = {{0, angles[0]}, {1, angles[1]}, {2, angles[2]},
                          {3, angles[3]}, {4, 0.0f},      {-1, 0.0f}};
    for (const Case& c : cases) {
        // Both extras carry a nonzero direction, so an angle of 0 on the first one shows that its
        // direction was ignored, not that it had none. The second has its arrow hidden as well.
        Open(Point(0, true, c.direction), {Point(1, true, 2), Point(2, true, 1, true)}, {Place(7)});
        const std::vector<MapMarker*> shown = ShownMarkers();
        ASSERT_EQ(shown.size(), 4u);
        // The place first, then the points from the last to the current entry.
        EXPECT_EQ(shown[1]->id, 2);
        EXPECT_FALSE(shown[1]->ArrowShown()) << "its arrow is hidden";
        EXPECT_EQ(shown[2]->id, 1);
        EXPECT_TRUE(shown[2]->ArrowShown());
        EXPECT_FLOAT_EQ(shown[2]->arrowAngle(), 0.0f) << "not the current entry";
        const MapMarker* current = shown[3];
        EXPECT_TRUE(current->isCurrent);
        EXPECT_TRUE(current->highlighted());
        EXPECT_FLOAT_EQ(current->arrowAngle(), c.angle) << "direction " << c.direction;
        EXPECT_FLOAT_EQ(shown[0]->arrowAngle(), 0.0f);
    }
}

TEST_F(MapViewerPanelsTest, ASelectionFocusesItsMarkerAndAValueWithoutOneHidesTheCursor) {
    Open(Point(0), {Point(1)}, {Place(7)});
    // The first row (the current entry) is selected: its marker is the cursor's, lit as the current one.
    ASSERT_NE(markers->FocusedMarker(), nullptr);
    EXPECT_TRUE(markers->FocusedMarker()->isCurrent);
    EXPECT_TRUE(markers->highlighted.empty()) << "the current entry's marker is lit anyway";

    // Row 2 is place 7, after the current entry and the one extra. The click starts in the list,
    // and the screen's wiring passes the selection on to the marker panel.
    list->OnRowClicked(ShownRows()[2]);
    EXPECT_EQ(list->played, std::vector<std::int32_t>{game::CommonSe::Confirm});
    ASSERT_NE(markers->FocusedMarker(), nullptr);
    EXPECT_EQ(markers->FocusedMarker()->id, 7);
    EXPECT_TRUE(markers->FocusedMarker()->kindFlag);
    EXPECT_TRUE(markers->FocusedMarker()->highlighted());
    EXPECT_TRUE(markers->cursor->gameObject()->activeSelf());

    // Kept before the focus moves, since FocusedMarker gives null afterwards and the marker could
    // no longer be checked for having gone dark.
    MapMarker* lit = markers->FocusedMarker();
    // The flag asks for a place, and no place 99 has a marker. The panel must drop the old focus
    // completely and not leave the cursor on place 7.
    markers->Focus(99, true);
    EXPECT_FALSE(markers->cursor->gameObject()->activeSelf());
    EXPECT_TRUE(markers->highlighted.empty());
    EXPECT_FALSE(lit->highlighted());
    EXPECT_EQ(markers->FocusedMarker(), nullptr);
}

TEST_F(MapViewerPanelsTest, SelectEntryTakesTheLowerOfTwoEqualRowsAndFallsBackToTheFirst) {
    const EntryPtr twice = Point(4);
    // The same pointer is listed twice, which gives the rows current, 4, 5, 4. Rows 1 and 3 both
    // match, and the later one, index 3, is expected.
    Open(Point(0), {twice, Point(5), twice}, {});
    list->SelectEntry(twice);
    EXPECT_EQ(list->CursorIndex(), 3);
    EXPECT_TRUE(ShownRows()[3]->IsHighlighted());
    EXPECT_FALSE(ShownRows()[0]->IsHighlighted());

    // An entry that is in no row sends the selection back to row 0, and the light on row 3 has to
    // go out with it.
    list->SelectEntry(Point(9));
    EXPECT_EQ(list->CursorIndex(), 0);
    EXPECT_TRUE(ShownRows()[0]->IsHighlighted());
    EXPECT_FALSE(ShownRows()[3]->IsHighlighted());
}

TEST_F(MapViewerPanelsTest, ARowInsideTheViewDoesNotScrollAndOneBelowItIsBroughtToTheBottom) {
    Open(Point(0), {Point(1), Point(2), Point(3)}, {});
    eng::ScrollRect* scrollRect = list->scroll.view->scrollRect.get();
    // The starting position is read, not assumed, so the checks below do not depend on which end
    // of the scroll range counts as the top.
    const float top = scrollRect->verticalNormalizedPosition();
    list->SelectRow(ShownRows()[1]);
    EXPECT_FLOAT_EQ(scrollRect->verticalNormalizedPosition(), top) << "the second row is inside the view";

    // GetOutOfViewSide gives 2 for a row below the view and 0 for one inside it. Checking 2 first
    // shows that the row really needs the scroll that follows.
    EXPECT_EQ(list->scroll.view->GetOutOfViewSide(ShownRows()[3]->gameObject()), 2);
    list->SelectRow(ShownRows()[3]);
    EXPECT_NE(scrollRect->verticalNormalizedPosition(), top);
    EXPECT_EQ(list->scroll.view->GetOutOfViewSide(ShownRows()[3]->gameObject()), 0);
}

TEST_F(MapViewerPanelsTest, TheDetailPaneShowsAPlaceRowsNumbersAndAttributeIconsAndHidesForAPoint) {
    // Attribute 13 is listed twice and 99 has no cell, so just the cells for 13 and 14 light up.
    // The last argument preselects place 7, which is row 1 behind the current entry.
    Open(Point(0), {}, {Place(7, true, {13, 14, 13, 99})}, false, 7);
    EXPECT_EQ(list->CursorIndex(), 1) << "the place of the preselected place id";
    EXPECT_TRUE(pane->root->activeSelf());
    EXPECT_EQ(pane->numberTexts[0]->text(), "7");
    // The last of the four numbers, 7 + 3.
    EXPECT_EQ(pane->numberTexts[3]->text(), "10");
    EXPECT_FALSE(pane->attributeIcons[0]->gameObject()->activeSelf());
    EXPECT_TRUE(pane->attributeIcons[1]->gameObject()->activeSelf());
    EXPECT_TRUE(pane->attributeIcons[2]->gameObject()->activeSelf());

    // Moves from a place to a point with the pane already open, so the pane has to be hidden
    // actively.
    list->SelectRow(ShownRows()[0]);
    EXPECT_FALSE(pane->root->activeSelf()) << "a point row has no detail";
}

TEST_F(MapViewerPanelsTest, AttributePairsShowTheFirstIconOfEachValueOnce) {
    struct Case {
        const char* what;
        // The second number of a pair is the icon key: {3, 12} lights cell 0, whatever its first
        // number is.
        game::items::MapAttributePairs pairs;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {"no pairs", {}, {false, false, false}},
        {"two pairs of one icon", {{0, 13}, {1, 13}}, {false, true, false}},
        {"a pair without an icon", {{0, 99}}, {false, false, false}},
        {"two icons", {{0, 14}, {3, 12}}, {true, false, true}},
    };
    for (const Case& c : cases) {
        // Lights all three icons before each case, so a call that only switched icons on, without
        // clearing the earlier ones, would fail.
        pane->ShowAttributes({{0, 12}, {1, 13}, {2, 14}});
        pane->ShowAttributes(c.pairs);
        std::vector<bool> shown;
        for (const auto& icon : pane->attributeIcons)
            shown.push_back(icon->gameObject()->activeSelf());
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

TEST_F(MapViewerPanelsTest, AMissingIconKeyShowsTheMarkerWithoutAnIconAndNamesTheKey) {
    auto unknown = std::make_shared<MapEntry>(*Point(0));
    // No sprite is supplied for this key. The marker must still appear, with an empty image, and
    // the miss must be reported on the console.
    unknown->iconValue = 42;
    Open(unknown, {}, {});
    const std::vector<MapMarker*> shown = ShownMarkers();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->parts->image->sprite(), nullptr);
    // Matches only the start of the message, which is why the bracket is left open.
    EXPECT_TRUE(console().Contains("no marker sprite for icon key 42 (point 0"));
}

TEST_F(MapViewerPanelsTest, AMapWithNoListedEntrySelectsNothingAndMarksNothing) {
    auto hidden = std::make_shared<MapEntry>(*Point(0, false));
    // Each list holds a null, and the other entries are a point not shown and a place not visited,
    // so nothing qualifies. Nulls must be skipped, not read.
    Open(hidden, {nullptr}, {Place(7, false), nullptr});
    EXPECT_TRUE(list->rows.empty());
    EXPECT_TRUE(ShownMarkers().empty());
    EXPECT_EQ(list->SelectedRow(), nullptr);
    EXPECT_FALSE(markers->cursor->gameObject()->activeSelf()) << "no focus was asked";
    // Falling back to the first row must cope with there being no row at all, so the selection
    // stays null.
    list->SelectEntry(hidden);
    EXPECT_EQ(list->SelectedRow(), nullptr);
}

TEST_F(MapViewerPanelsTest, TheCaptionsClearInTheCaptionColourAndShowAgainAndBackClosesOnce) {
    Open(Point(0), {}, {});
    EXPECT_TRUE(captions->firstCaption->gameObject()->activeSelf());
    EXPECT_TRUE(captions->secondCaption->gameObject()->activeSelf());
    // Gives the first caption some text, so that the empty string checked after Clear is the
    // result of the call.
    captions->firstCaption->set_text("old");
    captions->Clear();
    EXPECT_FALSE(captions->firstCaption->gameObject()->activeSelf());
    EXPECT_FALSE(captions->secondCaption->gameObject()->activeSelf());
    EXPECT_EQ(captions->firstCaption->text(), "");
    EXPECT_EQ(captions->firstCaption->color(), game::UiColorTable::GetColor(game::UiColorTable::kCaption));

    int closes = 0;
    // Holds a reference to a local of this test, so the callback must not run after the test body
    // has ended.
    screen->closed = [&closes] { ++closes; };
    screen->backButton->onClick.Invoke();
    // A second close on a screen the back button has already closed. It must neither call back
    // again nor add another sound.
    screen->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(screen->played, std::vector<std::int32_t>{game::CommonSe::Cancel});
}

}  // namespace map_viewer_panels_test
