// The map viewer of the host's --viewer: the sample's first viewer map (Emberford) as the marker panel
// beside the entry list with its detail pane and the caption pair, its places visited or not, the current
// entry's arrow turned to its direction, the markers' icons and the detail's attribute icons from the
// sample's area map icon set.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/app/SampleAreaMapPrefabs.h"
#include "game/app/SampleMapScreenTable.h"
#include "game/app/UiChild.h"
#include "game/app/ViewerOpeners.h"
#include "game/app/ViewerParts.h"
#include "game/core/log/Log.h"
#include "game/menu/items/CaptionPair.h"
#include "game/menu/items/MapEntry.h"
#include "game/menu/items/MapEntryDetailPane.h"
#include "game/menu/items/MapListPanel.h"
#include "game/menu/items/MapListRow.h"
#include "game/menu/items/MapMarker.h"
#include "game/menu/items/MapMarkerPanel.h"
#include "game/menu/items/MapViewerScreen.h"
#include "game/ui/managers/SpriteIconSet.h"
#include "game/ui/widgets/IconCell.h"
#include "game/ui/widgets/MapMarkerIcon.h"
#include "game/ui/widgets/ScrollViewBase.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game {

namespace {

using ViewerMapList = SoundNoted<items::MapListPanel>;
using ViewerMapScreen = SoundNoted<items::MapViewerScreen>;

// The map the viewer opens and the place it preselects (the inn; a place id no place has: the current
// entry).
constexpr const char* kViewerMapName = "emberford";
constexpr std::int32_t kViewerPreselectedPlace = 1;

// The layout on the reference canvas: the map picture (800 square) at the left, its top-left corner the
// markers' origin; the list (five rows 64 apart) at the right with the detail pane beneath it.
constexpr float kMapViewerMapCentreX = -460.0f;
constexpr float kMapViewerMapSize = 800.0f;
// The list is placed in canvas coordinates like the map; the second caption reuses this x so that
// it stands above the list.
constexpr float kMapViewerListX = 480.0f;
constexpr float kMapViewerListY = 200.0f;
constexpr float kMapViewerListWidth = 480.0f;
constexpr float kMapViewerRowPitch = 64.0f;
// Together with the pitch this gives the list a window of 4 x 64 = 256 units; rows beyond the
// fourth are reached by scrolling.
constexpr float kMapViewerListRows = 4.0f;
// The detail pane's attribute icons: the area map icon ids of the inn, the shop, the elder, the signpost
// and the gate.
constexpr std::int32_t kMapViewerDetailIcons[] = {10, 11, 12, 13, 14};

// Gives null when the object carries a plain transform, so it is meant for objects made as UI
// children.
eng::RectTransform* MapViewerRectOf(eng::GameObject* object) {
    return dynamic_cast<eng::RectTransform*>(object->transform());
}

// Builds the map picture, the parents for markers and cursor, and one inactive marker as the
// pattern for the others. The screen fills in the picture and the sprites later, through Open.
items::MapMarkerPanel* MapViewerBuildMarkerPanel(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "MapPanel");
    PlaceUiObject(object, kMapViewerMapCentreX, 0.0f, kMapViewerMapSize, kMapViewerMapSize);
    auto* panel = object->AddComponent<items::MapMarkerPanel>();
    eng::GameObject* map = UiChild(object, "Map");
    PlaceUiObject(map, 0.0f, 0.0f, kMapViewerMapSize, kMapViewerMapSize);
    panel->mapImage = map->AddComponent<eng::Image>();
    // The picture takes no pointer hits, so it cannot catch a click meant for something else; the
    // marker's icon and arrow are set the same way.
    panel->mapImage->set_raycastTarget(false);
    panel->secondPart = UiChild(object, "Frame");
    eng::GameObject* markers = UiChild(object, "Markers");
    // An object without size at (-400, 400) from the panel's centre, half of 800 each way. Marker
    // positions count from there, so a change of the map size has to move it too.
    PlaceUiObject(markers, -kMapViewerMapSize / 2.0f, kMapViewerMapSize / 2.0f, 0.0f, 0.0f);
    panel->markerParent = markers;
    panel->cursorParent = UiChild(object, "Cursor");
    eng::GameObject* marker = UiChild(object, "MarkerTemplate");
    auto* icon = marker->AddComponent<MapMarkerIcon>();
    icon->image = UiChild(marker, "Icon")->AddComponent<eng::Image>();
    icon->image->set_raycastTarget(false);
    icon->cursorAnchor = UiChild(marker, "Anchor");
    icon->animator = marker->AddComponent<eng::Animator>();
    icon->animatedPart = UiChild(marker, "Glow");
    auto* part = marker->AddComponent<items::MapMarker>();
    // The marker and its icon parts are two components on one object; the link must be set before
    // the template is copied, or the copies have no parts to show.
    part->parts = icon;
    part->arrow = UiChild(marker, "Arrow")->AddComponent<eng::Image>();
    part->arrow->set_raycastTarget(false);
    // Only the points show their arrow.
    part->arrow->set_enabled(false);
    panel->markerTemplate = part;
    // Switched off once it is complete, so the pattern itself does not appear on the map as an
    // extra marker.
    marker->SetActive(false);
    return panel;
}

// Builds the pane under the list with a title, a row of attribute icons and a row of numbers. The
// contents sit under root, so the pane can be hidden without touching its own object;
// MapViewerDetailText reads that state.
items::MapEntryDetailPane* MapViewerBuildDetailPane(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "Detail");
    // The position is relative to the list panel: with the list at y 200, -360 brings the pane to
    // -160 on the canvas.
    PlaceUiObject(object, 0.0f, -360.0f, kMapViewerListWidth, 240.0f);
    auto* pane = object->AddComponent<items::MapEntryDetailPane>();
    pane->root = UiChild(object, "Root");
    pane->title = ViewerText(pane->root.get(), "Title", 0.0f, 80.0f);
    eng::GameObject* icons = UiChild(pane->root.get(), "Icons");
    // Five icons 80 apart land at -160, -80, 0, 80 and 160, a row centred on the pane. A sixth
    // icon would need a new start value to stay centred.
    float x = -160.0f;
    for (const std::int32_t key : kMapViewerDetailIcons) {
        eng::GameObject* cellObject = UiChild(icons, "Icon");
        PlaceUiObject(cellObject, x, 20.0f, 48.0f, 48.0f);
        auto* cell = cellObject->AddComponent<IconCell>();
        // The key ties the cell to its picture in the icon set, and MapViewerShownIcons reports
        // the cell by it.
        cell->key = key;
        cell->image = cellObject->AddComponent<eng::Image>();
        cell->image->set_raycastTarget(false);
        pane->attributeIcons.emplace_back(cell);
        x += 80.0f;
    }
    float numberX = -180.0f;
    // The loop runs by reference over the slots the pane already has and fills them in place, at
    // -180, -60, 60 and so on. The number of texts is set by the pane's type, not here.
    for (eng::Ref<eng::Text>& number : pane->numberTexts) {
        number = ViewerText(pane->root.get(), "Number", numberX, -60.0f);
        numberX += 120.0f;
    }
    return pane;
}

// Builds the scrolling list, its detail pane and an inactive row as the pattern. The panel comes
// back without its icon set template, which OpenMapViewer must still supply before it opens the
// screen.
items::MapListPanel* MapViewerBuildListPanel(eng::GameObject* parent, ViewerHost* holder) {
    eng::GameObject* object = UiChild(parent, "List");
    PlaceUiObject(object, kMapViewerListX, kMapViewerListY, kMapViewerListWidth,
                  kMapViewerListRows * kMapViewerRowPitch);
    auto* panel = object->AddComponent<ViewerMapList>();
    panel->holder = holder;
    panel->rowPitch = kMapViewerRowPitch;
    eng::GameObject* scrollObject = UiChild(object, "Scroll");
    PlaceUiObject(scrollObject, 0.0f, 0.0f, kMapViewerListWidth, kMapViewerListRows * kMapViewerRowPitch);
    auto* scrollRect = scrollObject->AddComponent<eng::ScrollRect>();
    // The name comes from ScrollViewBase's own constant and not from a literal, so a lookup by
    // that path keeps finding the viewport if the constant changes.
    eng::GameObject* viewport = UiChild(scrollObject, ScrollViewBase::kViewportPath);
    PlaceUiObject(viewport, 0.0f, 0.0f, kMapViewerListWidth, kMapViewerListRows * kMapViewerRowPitch);
    scrollRect->viewport = MapViewerRectOf(viewport);
    eng::GameObject* content = UiChild(viewport, "Content");
    // The content starts with height 0, since it holds no rows yet.
    PlaceUiObject(content, 0.0f, 0.0f, kMapViewerListWidth, 0.0f);
    scrollRect->content = MapViewerRectOf(content);
    // The scroller measures its scroll rect when it wakes: it is given it first.
    scrollObject->SetActive(false);
    // Added to an inactive object, the scroller does not wake until SetActive(true) below. By then
    // its scroll rect is set, and that rect already has its viewport and content.
    auto* scroller = scrollObject->AddComponent<VerticalListScroller>();
    scroller->scrollRect = scrollRect;
    scrollObject->SetActive(true);
    panel->scroll.view = scroller;
    panel->scroll.content = content;
    panel->scroll.cursorParent = UiChild(object, "Cursor");
    panel->scroll.parts.first = UiChild(object, "MoreAbove");
    panel->scroll.parts.second = UiChild(object, "MoreBelow");
    // The pane is a child of the list object, so hiding the list hides the pane with it.
    panel->detailPane = MapViewerBuildDetailPane(object);
    eng::GameObject* rowObject = UiChild(object, "RowTemplate");
    // A row is 470 by 60 in a pitch of 64, which leaves 4 units between neighbours.
    PlaceUiObject(rowObject, 0.0f, 0.0f, kMapViewerListWidth - 10.0f, kMapViewerRowPitch - 4.0f);
    rowObject->AddComponent<eng::Image>();
    auto* row = rowObject->AddComponent<items::MapListRow>();
    row->label = ViewerText(rowObject, "Label", 0.0f, 0.0f);
    row->anchor = UiChild(rowObject, "Anchor");
    row->animator = rowObject->AddComponent<eng::Animator>();
    row->button = rowObject->AddComponent<eng::Button>();
    panel->rowTemplate = row;
    rowObject->SetActive(false);
    return panel;
}

// The icon set of the sample's area map, built, as the template the list copies for its detail pane.
SpriteIconSet* MapViewerBuildIconSetTemplate(eng::GameObject* parent) {
    eng::GameObject* object = UiChild(parent, "IconSetTemplate");
    SampleAreaMapPrefabs::BuildIconSet(object);
    auto* set = object->GetComponent<SpriteIconSet>();
    // The set is built here because MapViewerFillSprites asks it for sprites before the screen
    // opens. Without the component the function returns null, which its users check for.
    if (set != nullptr)
        set->Build();
    object->SetActive(false);
    return set;
}

// The markers' sprites: every icon key the map's entries use that the icon set answers.
void MapViewerFillSprites(items::MapViewerData& data, SpriteIconSet* icons) {
    // Gathers places, current entry and extras into one list so that a single loop serves them.
    // Just the shared pointers are copied, and empty ones are skipped below.
    std::vector<std::shared_ptr<const items::MapEntry>> all = data.places;
    all.push_back(data.current);
    all.insert(all.end(), data.extras.begin(), data.extras.end());
    for (const auto& entry : all) {
        if (entry == nullptr || icons == nullptr)
            continue;
        // An entry can bring two keys, and a key already present keeps its first sprite. Entries
        // with keys 10 and 12, then 10 and 14, give three sprites. A key the set does not know
        // gets no map entry, so readers must expect gaps.
        for (const std::int32_t key : {entry->iconValue, entry->otherIconValue})
            if (data.sprites.count(key) == 0)
                if (eng::Sprite* sprite = icons->GetSpriteById(key))
                    data.sprites.emplace(key, sprite);
    }
}

// Lists the active markers in panel order, for example "place 1 icon 10 lit, point 3 icon 14 arrow
// 90". Inactive ones are left out, and {:g} prints 90.0 as 90.
std::string MapViewerMarkerLooks(const items::MapMarkerPanel& panel) {
    std::vector<std::string> looks;
    for (const auto& marker : panel.markers) {
        if (!marker || !marker->gameObject()->activeSelf())
            continue;
        std::string look =
            fmt::format("{} {} icon {}", marker->kindFlag ? "place" : "point", marker->id, marker->iconKey());
        if (marker->ArrowShown())
            look += fmt::format(" arrow {:g}", marker->arrowAngle());
        if (marker->highlighted())
            look += " lit";
        looks.push_back(std::move(look));
    }
    return fmt::format("{}", fmt::join(looks, ", "));
}

std::string MapViewerShownIcons(const items::MapEntryDetailPane& pane) {
    std::vector<std::string> keys;
    for (const auto& icon : pane.attributeIcons)
        if (icon && icon->gameObject()->activeSelf())
            keys.push_back(std::to_string(icon->key));
    // Joins the keys of the visible icons, such as "10 12"; the word "none" keeps the line
    // readable when no icon is shown.
    return keys.empty() ? std::string("none") : fmt::format("{}", fmt::join(keys, " "));
}

// Reports "hidden" for a missing pane, a missing root or a root that is switched off, so old texts
// in a hidden pane are not mistaken for shown ones.
std::string MapViewerDetailText(const items::MapEntryDetailPane* pane) {
    if (pane == nullptr || !pane->root || !pane->root->activeSelf())
        return "hidden";
    std::vector<std::string> numbers;
    // A missing text adds an empty string and so keeps its place: 5, nothing and 7 come out with
    // two spaces between them.
    for (const auto& number : pane->numberTexts)
        numbers.push_back(number ? number->text() : "");
    return fmt::format("\"{}\" {}, icons {}", pane->title ? pane->title->text() : "", fmt::join(numbers, " "),
                       MapViewerShownIcons(*pane));
}

}  // namespace

bool OpenMapViewer(ViewerHost& host, eng::GameObject* root, std::string& problem) {
    // The lookup comes before any object is created, so an unknown map name leaves root untouched.
    std::optional<SampleMapScreenTable::ViewerMap> map = SampleMapScreenTable::FindViewerMap(kViewerMapName);
    if (!map) {
        problem = fmt::format("the map screens ({}) hold no viewer map '{}'", SampleMapScreenTable::kAddress,
                              kViewerMapName);
        return false;
    }
    // The closures and both sound-noting components keep this raw pointer; the host must outlive
    // them and must not move.
    ViewerHost* holder = &host;
    eng::GameObject* screenObject = UiChild(root, "MapViewer");
    auto* screen = screenObject->AddComponent<ViewerMapScreen>();
    screen->holder = holder;
    screen->markerPanel = MapViewerBuildMarkerPanel(screenObject);
    items::MapListPanel* list = MapViewerBuildListPanel(screenObject, holder);
    screen->listPanel = list;
    SpriteIconSet* icons = MapViewerBuildIconSetTemplate(screenObject);
    list->iconSetTemplate = icons;
    eng::GameObject* captionObject = UiChild(screenObject, "Captions");
    PlaceUiObject(captionObject, 0.0f, 460.0f, 1600.0f, 60.0f);
    auto* captions = captionObject->AddComponent<items::CaptionPair>();
    captions->firstCaption = ViewerText(captionObject, "First", -460.0f, 0.0f);
    captions->secondCaption = ViewerText(captionObject, "Second", kMapViewerListX, 0.0f);
    screen->captions = captions;
    screen->backButton = ViewerButton(screenObject, "Back", 0.0f, -440.0f);
    screen->closed = [holder] { ++holder->backs; };
    eng::Ref<items::MapViewerScreen> viewer = screen;
    host.describe = [holder, viewer] {
        if (!viewer)
            return std::string("no screen");
        const items::MapListPanel* shownList = viewer->listPanel.get();
        const items::MapMarkerPanel* markers = viewer->markerPanel.get();
        const items::MapListRow* row = shownList != nullptr ? shownList->SelectedRow() : nullptr;
        const items::MapMarker* focused = markers != nullptr ? markers->FocusedMarker() : nullptr;
        const items::CaptionPair* pair = viewer->captions.get();
        std::size_t shownRows = 0;
        // Counts the rows that exist and are active, so rows kept but switched off do not raise
        // the number.
        if (shownList != nullptr)
            for (const auto& each : shownList->rows)
                shownRows += each && each->gameObject()->activeSelf() ? 1 : 0;
        return fmt::format(
            "map {}: captions \"{}\" \"{}\", {} rows, cursor {} on \"{}\", marker cursor on {}, markers "
            "[{}], "
            "detail {}, back {} time(s)",
            kViewerMapName, pair && pair->firstCaption ? pair->firstCaption->text() : "",
            pair && pair->secondCaption ? pair->secondCaption->text() : "", shownRows,
            shownList != nullptr ? shownList->CursorIndex() : -1, row != nullptr ? row->labelText : "none",
            focused != nullptr ? fmt::format("{} {}", focused->kindFlag ? "place" : "point", focused->id)
                               : std::string("none"),
            markers != nullptr ? MapViewerMarkerLooks(*markers) : std::string(),
            MapViewerDetailText(shownList != nullptr ? shownList->detailPane.get() : nullptr), holder->backs);
    };
    const eng::Ref<SpriteIconSet> templateSet = icons;
    const eng::Ref<items::MapListPanel> listRef = list;
    // The list's copy of the icon set is looked up when the disposer runs, since the disposer is
    // registered before Open. The copy is released first and the template after it, and each step
    // is skipped if its object is gone.
    host.disposers.emplace_back([templateSet, listRef] {
        if (listRef && listRef->detailPane && listRef->detailPane->iconSet)
            listRef->detailPane->iconSet->Release();
        if (templateSet)
            templateSet->Release();
    });
    // Must come before Open, which takes the map data by move; sprites added afterwards would not
    // reach the screen.
    MapViewerFillSprites(map->data, icons);
    // A map without a picture name opens with a null picture, and no load is tried for the empty
    // name.
    eng::Sprite* picture =
        map->picture.empty() ? nullptr : eng::Engine::Current().assets().LoadSprite(map->picture);
    // From here map->data is moved from and must not be read again; the describing closure uses
    // the screen's components instead.
    screen->Open(picture, std::move(map->data), kViewerPreselectedPlace);
    // The opening's state, the stage before the first click.
    Log::Instance().Write(LogLevel::General, fmt::format("Viewer {}; opened", host.Describe()));
    return true;
}

}  // namespace game
