/*
 * Builds the map screen's object tree in code, so that tests can drive the list, the view or the
 * whole screen without loading a prefab. Free helpers make the records that are fed in and read
 * back which markers are shown or animating. The fixture's SetUp has to run before a test
 * schedules keys, because it fills the input script pointer. The Make functions only create and
 * wire the parts; initializing them and handing them records is left to the test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menu/grids/MapMarker.h"
#include "game/menu/grids/MapPlaceDetail.h"
#include "game/menu/grids/MapPlaceDetailView.h"
#include "game/menu/grids/MapPlaceList.h"
#include "game/menu/grids/MapPlaceRow.h"
#include "game/menu/grids/MapScreen.h"
#include "game/menu/grids/MapScreenEntry.h"
#include "game/menu/grids/MapScreenPlace.h"
#include "game/menu/grids/MapScreenView.h"
#include "game/menu/grids/MenuFramePrefabCopies.h"
#include "game/menu/grids/RowLabel.h"
#include "game/ui/widgets/IconCell.h"
#include "game/ui/widgets/MapMarkerIcon.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/VerticalListScroller.h"
#include "support/EngineTest.h"
#include "support/InputServices.h"

namespace map_screen_test {

using PlacePtr = std::shared_ptr<const game::MapScreenPlace>;
using EntryPtr = std::shared_ptr<const game::MapScreenEntry>;

inline eng::GameObject* Child(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// Each call makes a new record, so two places with the same group are still different objects.
// That matters where a record is looked up by pointer: a second Place(4) does not match the first.
inline PlacePtr Place(std::int32_t group, std::int32_t link = 0, std::int32_t facing = 0, bool shown = true,
                      std::string name = "") {
    auto place = std::make_shared<game::MapScreenPlace>();
    place->groupId = group;
    place->linkId = link;
    place->facing = facing;
    place->shown = shown;
    place->nameKey = std::move(name);
    return place;
}

// A list row needs both the listed flag and a group other than 0: Entry(11, 0) gets no row
// although it is listed.
inline EntryPtr Entry(std::int32_t id, std::int32_t group, std::int32_t link = 0, bool listed = true) {
    auto entry = std::make_shared<game::MapScreenEntry>();
    entry->id = id;
    entry->groupId = group;
    entry->linkId = link;
    entry->listed = listed;
    return entry;
}

// The map screen's parts as the sample's prefab has them, built in code, with cursors made here (the
// cursor prefab is not loaded in these tests) and the key input services.
class MapScreenFixture : public EngineTest {
protected:
    // A derived fixture that overrides this has to call it first, or the script pointer stays
    // null.
    void SetUp() override {
        game::RegisterMenuFramePrefabCopiers();
        script = testing_support::StartInputServices(host);
    }

    static game::MenuCursor* Cursor(eng::GameObject* parent) {
        eng::GameObject* object = Child(parent, "Cursor");
        auto* cursor = object->AddComponent<game::MenuCursor>();
        // The constraint sits on the cursor's own object, so it goes wherever the cursor object
        // goes.
        cursor->constraint = object->AddComponent<eng::PositionConstraint>();
        return cursor;
    }

    game::MapScreenView* MakeView(eng::GameObject* parent) {
        eng::GameObject* object = Child(parent, "View");
        auto* view = object->AddComponent<game::MapScreenView>();
        view->pictureImage = Child(object, "Picture")->AddComponent<eng::Image>();
        view->markerParent = Child(object, "Markers");
        view->cursorParent = Child(object, "CursorParent");
        view->cursor = Cursor(object);
        // The marker template is a complete marker with its icon, anchor, animator and glow, all
        // wired before the view gets it.
        eng::GameObject* marker = Child(object, "MarkerTemplate");
        auto* icon = marker->AddComponent<game::MapMarkerIcon>();
        icon->image = Child(marker, "Icon")->AddComponent<eng::Image>();
        icon->cursorAnchor = Child(marker, "Anchor");
        icon->animator = marker->AddComponent<eng::Animator>();
        icon->animatedPart = Child(marker, "Glow");
        auto* part = marker->AddComponent<game::grids::MapMarker>();
        part->icon = icon;
        view->markerTemplate = part;
        // The template is only a pattern, so it is switched off to keep it from showing as a
        // marker itself.
        marker->SetActive(false);
        return view;
    }

    // Returns the list wired but not initialized, so a test can still change parts, such as adding
    // a viewport clip, before it calls Initialize.
    game::MapPlaceList* MakeList(eng::GameObject* parent) {
        eng::GameObject* object = Child(parent, "Places");
        auto* list = object->AddComponent<game::MapPlaceList>();
        eng::GameObject* scrollObject = Child(object, "Scroll");
        auto* scroll = scrollObject->AddComponent<eng::ScrollRect>();
        eng::GameObject* viewport = Child(scrollObject, "Viewport");
        // The cast works because Child makes UI objects; a plain transform would give null here.
        scroll->viewport = dynamic_cast<eng::RectTransform*>(viewport->transform());
        scroll->content = dynamic_cast<eng::RectTransform*>(Child(viewport, "Content")->transform());
        auto* scroller = scrollObject->AddComponent<game::VerticalListScroller>();
        scroller->scrollRect = scroll;
        list->frame.scrollView = scroller;
        list->frame.cursorParent = Child(object, "CursorParent");
        list->frame.moreAbove = Child(object, "MoreAbove");
        list->frame.moreBelow = Child(object, "MoreBelow");
        list->cursor = Cursor(object);
        eng::GameObject* detailObject = Child(object, "Detail");
        auto* parts = detailObject->AddComponent<game::MapPlaceDetailView>();
        // The labels and icons hang under Root and not directly under the detail object, so
        // switching Root off hides them together while the detail component stays active.
        parts->root = Child(detailObject, "Root");
        parts->nameLabel = Child(parts->root.get(), "Name")->AddComponent<eng::Text>();
        // The cells keep this order, and the entry's icon keys decide which are shown: with the
        // single key 13, cell 0 is hidden and cell 1 is shown.
        for (const std::int32_t key : {12, 13}) {
            auto* cell = Child(parts->root.get(), "Icon")->AddComponent<game::IconCell>();
            cell->key = key;
            parts->iconCells.emplace_back(cell);
        }
        // The labels do not follow the entry's field order: numbers A to D set to 1, 2, 3, 4 read
        // 1, 3, 2, 4 from the first label to the fourth.
        parts->number1 = Child(parts->root.get(), "N1")->AddComponent<eng::Text>();
        parts->number2 = Child(parts->root.get(), "N2")->AddComponent<eng::Text>();
        parts->number3 = Child(parts->root.get(), "N3")->AddComponent<eng::Text>();
        parts->number4 = Child(parts->root.get(), "N4")->AddComponent<eng::Text>();
        list->detail = detailObject->AddComponent<game::MapPlaceDetail>();
        list->detail->view = parts;
        eng::GameObject* rowObject = Child(object, "RowTemplate");
        auto* label = rowObject->AddComponent<game::RowLabel>();
        label->label = Child(rowObject, "Name")->AddComponent<eng::Text>();
        label->anchor = Child(rowObject, "Anchor");
        auto* row = rowObject->AddComponent<game::MapPlaceRow>();
        row->label = label;
        row->button = rowObject->AddComponent<eng::Button>();
        list->rowTemplate = row;
        rowObject->SetActive(false);
        return list;
    }

    // The view and the list share one root, and each gets its own cursor.
    game::MapScreen* MakeScreen() {
        eng::GameObject* root = eng::GameObject::CreateUI("MapScreen");
        auto* screen = root->AddComponent<game::MapScreen>();
        screen->view = MakeView(root);
        screen->placeList = MakeList(root);
        screen->extraPart = Child(root, "Extra");
        return screen;
    }

    // Keys are scheduled by frame number, so a tap has to name a frame that has not started: at
    // frame 41 this gives 42, which the next step runs.
    static std::int64_t Next() { return eng::Time::frameCount() + 1; }

    eng::InputScript* script = nullptr;
};

// The shown markers, in list order.
inline std::vector<game::grids::MapMarker*> ShownMarkers(const game::MapScreenView& view) {
    std::vector<game::grids::MapMarker*> shown;
    // Null references and hidden markers are skipped, so positions in the result can differ from
    // those in the view's own list.
    for (const eng::Ref<game::grids::MapMarker>& marker : view.markers)
        if (marker && marker->gameObject()->activeSelf())
            shown.push_back(marker.get());
    return shown;
}

inline bool IsAnimating(const game::grids::MapMarker& marker) {
    // Both conditions are needed: an enabled animator with its part hidden does not count. The
    // marker's icon and its parts must be set, as MakeView does for the template.
    return marker.icon->animatedPart->activeSelf() && marker.icon->animator->enabled();
}

}  // namespace map_screen_test
