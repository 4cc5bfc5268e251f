/*
 * Builds the map screen's object tree and wires it into a MapScreen: the header, the map picture
 * with its markers, the list of places with its detail panel, and the key guide. BuildMapScreen
 * adds the screen component first and then fills its fields from one builder per part. Markers and
 * list rows are not built here in number; each has one fully wired, inactive template that its
 * view or list refers to. The detail panel's icon cells carry icon ids and the address of the area
 * map's icon set instead of sprites.
 */
#include "game/app/SampleMapScreenPrefab.h"

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/app/SampleAreaMapPrefabs.h"
#include "game/app/UiChild.h"
#include "game/menu/grids/MapMarker.h"
#include "game/menu/grids/MapPlaceDetail.h"
#include "game/menu/grids/MapPlaceDetailView.h"
#include "game/menu/grids/MapPlaceList.h"
#include "game/menu/grids/MapPlaceRow.h"
#include "game/menu/grids/MapScreen.h"
#include "game/menu/grids/MapScreenView.h"
#include "game/menu/grids/RowLabel.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/ui/widgets/IconCell.h"
#include "game/ui/widgets/MapMarkerIcon.h"
#include "game/ui/widgets/MapScreenHeader.h"
#include "game/ui/widgets/ScrollViewBase.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game {

namespace {

// The list's window is 8 rows * 32 = 256 high and 240 wide. The same pitch goes into the list's
// rowPitch, so the window keeps to a whole number of rows when the pitch changes.
constexpr float kMapListWidth = 240.0f;
constexpr float kMapListRows = 8.0f;
constexpr float kMapRowPitch = 32.0f;
// The map icons the detail panel can show, by icon id (the area map's icon set answers them).
constexpr std::int32_t kMapDetailIcons[] = {12, 13, 14};

eng::Text* MapTextChild(eng::GameObject* parent, const char* name) {
    return UiChild(parent, name)->AddComponent<eng::Text>();
}

// Gives null for an object without a RectTransform. The list builder uses the result at once to
// set sizes, so it passes in UI objects only.
eng::RectTransform* MapRect(eng::GameObject* object) {
    return dynamic_cast<eng::RectTransform*>(object->transform());
}

MapScreenView* BuildMapView(eng::GameObject* root) {
    eng::GameObject* object = UiChild(root, "View");
    auto* view = object->AddComponent<MapScreenView>();
    view->pictureImage = UiChild(object, "Picture")->AddComponent<eng::Image>();
    view->markerParent = UiChild(object, "Markers");
    view->cursorParent = UiChild(object, "Cursor");
    // The template is wired from the inside out: the icon component gets its image, anchor,
    // animator and animated part, then the MapMarker on the same object gets the icon. The view
    // therefore needs a reference to the MapMarker alone.
    eng::GameObject* marker = UiChild(object, "MarkerTemplate");
    auto* icon = marker->AddComponent<MapMarkerIcon>();
    icon->image = UiChild(marker, "Icon")->AddComponent<eng::Image>();
    icon->cursorAnchor = UiChild(marker, "Anchor");
    icon->animator = marker->AddComponent<eng::Animator>();
    icon->animatedPart = UiChild(marker, "Glow");
    auto* markerPart = marker->AddComponent<grids::MapMarker>();
    markerPart->icon = icon;
    view->markerTemplate = markerPart;
    // Switched off once wired, so that the template does not show on the map as a marker of its
    // own.
    marker->SetActive(false);
    return view;
}

// The visible parts hang under a "Root" child, while both components sit on the object above it.
// The root can thus be hidden without switching off the object that carries the components.
MapPlaceDetail* BuildMapDetail(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "Detail");
    auto* parts = object->AddComponent<MapPlaceDetailView>();
    parts->root = UiChild(object, "Root");
    parts->nameLabel = MapTextChild(parts->root.get(), "Name");
    eng::GameObject* icons = UiChild(parts->root.get(), "Icons");
    // A cell is found by its key and not by its name, as the cells share the name "Icon". An id
    // added to the array gets a cell here without further code.
    for (const std::int32_t key : kMapDetailIcons) {
        eng::GameObject* cellObject = UiChild(icons, "Icon");
        auto* cell = cellObject->AddComponent<IconCell>();
        cell->key = key;
        cell->image = cellObject->AddComponent<eng::Image>();
        parts->iconCells.emplace_back(cell);
    }
    parts->number1 = MapTextChild(parts->root.get(), "Number1");
    parts->number2 = MapTextChild(parts->root.get(), "Number2");
    parts->number3 = MapTextChild(parts->root.get(), "Number3");
    parts->number4 = MapTextChild(parts->root.get(), "Number4");
    auto* detail = object->AddComponent<MapPlaceDetail>();
    detail->view = parts;
    detail->iconSetGroup = SampleAreaMapPrefabs::kGroup;
    detail->iconSetName = SampleAreaMapPrefabs::kIconSetName;
    return detail;
}

// Nests scroll object, viewport and content in that order, since each is the parent of the next,
// and then points the scroll rect at the inner two. The indicators, the cursor's parent and the
// detail panel are siblings of the scroll object, so they do not move with the content.
MapPlaceList* BuildMapList(eng::GameObject* root) {
    eng::GameObject* object = UiChild(root, "Places");
    auto* list = object->AddComponent<MapPlaceList>();
    list->rowPitch = kMapRowPitch;
    eng::GameObject* scrollObject = UiChild(object, "Scroll");
    MapRect(scrollObject)->set_sizeDelta({kMapListWidth, kMapListRows * kMapRowPitch});
    auto* scroll = scrollObject->AddComponent<eng::ScrollRect>();
    // Named by the scroll view's own path constant, so the built tree keeps to the path which that
    // class declares.
    eng::GameObject* viewport = UiChild(scrollObject, ScrollViewBase::kViewportPath);
    MapRect(viewport)->set_sizeDelta({kMapListWidth, kMapListRows * kMapRowPitch});
    eng::GameObject* content = UiChild(viewport, "Content");
    // The height starts at 0 because the content has no rows yet; its width is already the
    // window's.
    MapRect(content)->set_sizeDelta({kMapListWidth, 0.0f});
    scroll->viewport = MapRect(viewport);
    list->viewportClip = viewport->AddComponent<UiComponentRef>();
    scroll->content = MapRect(content);
    auto* scroller = scrollObject->AddComponent<VerticalListScroller>();
    scroller->scrollRect = scroll;
    list->frame.scrollView = scroller;
    list->frame.cursorParent = UiChild(object, "Cursor");
    list->frame.moreAbove = UiChild(object, "MoreAbove");
    list->moreAboveAnimator = list->frame.moreAbove->AddComponent<eng::Animator>();
    list->frame.moreBelow = UiChild(object, "MoreBelow");
    list->moreBelowAnimator = list->frame.moreBelow->AddComponent<eng::Animator>();
    list->detail = BuildMapDetail(object);
    eng::GameObject* rowObject = UiChild(object, "RowTemplate");
    // 32 - 4 = 28 high, which leaves a gap of 4 between rows placed at the full pitch.
    MapRect(rowObject)->set_sizeDelta({kMapListWidth, kMapRowPitch - 4.0f});
    auto* label = rowObject->AddComponent<RowLabel>();
    label->label = MapTextChild(rowObject, "Name");
    label->anchor = UiChild(rowObject, "Anchor");
    auto* row = rowObject->AddComponent<MapPlaceRow>();
    row->label = label;
    row->button = rowObject->AddComponent<eng::Button>();
    list->rowTemplate = row;
    rowObject->SetActive(false);
    return list;
}

}  // namespace

void BuildMapScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<MapScreen>();
    eng::GameObject* headerObject = UiChild(root, "Header");
    auto* header = headerObject->AddComponent<MapScreenHeader>();
    header->firstLabel = MapTextChild(headerObject, "First");
    header->secondLabel = MapTextChild(headerObject, "Second");
    screen->header = header;
    screen->view = BuildMapView(root);
    screen->placeList = BuildMapList(root);
    screen->extraPart = UiChild(root, "Extra");
    screen->keyGuide = UiChild(root, "Guide")->AddComponent<KeyGuideBar>();
}

}  // namespace game
