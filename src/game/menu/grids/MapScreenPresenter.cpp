/*
 * Loads the map screen once, opens it for each request and reports when it has closed. A request
 * comes in through Show, or by map name through the hooks set in Awake, and starts a coroutine
 * that makes the screen if needed, waits for the picture and opens the screen. Two flags carry the
 * progress: busy_ covers loading and waiting, showing_ the whole time until the close is noticed.
 * Update does nothing while busy_ is set, then steps the screen and ends the show once it is
 * inactive or gone.
 */
#include "game/menu/grids/MapScreenPresenter.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/log/Log.h"
#include "game/menu/grids/MapMarker.h"
#include "game/menu/grids/MapPlaceDetail.h"
#include "game/menu/grids/MapPlaceList.h"
#include "game/menu/grids/MapPlaceRow.h"
#include "game/menu/grids/MapScreen.h"
#include "game/menu/grids/MapScreenView.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/facades/MapScreenSeams.h"
#include "game/ui/managers/PopupPrefabLoad.h"
#include "game/ui/managers/SpriteIconSet.h"

namespace game {

namespace {

void PresenterLine(const std::string& text) {
    Log::Instance().Write(LogLevel::General, "MapScreenPresenter: " + text);
}

// What the opened screen shows, as one line: its rows in order and how many markers it placed.
std::string ShownSummary(const MapScreen& shown) {
    // Inactive rows and markers are left out. Two active rows and five active markers give "rows
    // 'Inn', 'Gate'; 5 markers".
    std::string rows;
    if (const MapPlaceList* list = shown.placeList.get(); eng::Alive(list)) {
        for (const eng::Ref<MapPlaceRow>& row : list->rows) {
            if (!eng::Alive(row.get()) || !row->gameObject()->activeSelf())
                continue;
            rows += (rows.empty() ? "" : ", ") + fmt::format("'{}'", row->text);
        }
    }
    std::size_t markers = 0;
    if (const MapScreenView* view = shown.view.get(); eng::Alive(view))
        for (const eng::Ref<grids::MapMarker>& marker : view->markers)
            if (eng::Alive(marker.get()) && marker->gameObject()->activeSelf())
                ++markers;
    return fmt::format("rows {}; {} markers", rows.empty() ? "none" : rows, markers);
}

}  // namespace

void MapScreenPresenter::Awake() {
    // An instance that is not registered leaves the hooks as they are.
    if (!RegisterInstance())
        return;
    MapScreenSeams& seams = MapScreenSeams::Current();
    const eng::Ref<MapScreenPresenter> self(this);
    // The hooks live outside this object, so each tests its reference first and answers false once
    // the presenter is gone.
    seams.open = [self](const std::string& map) { return self && self->ShowMap(map); };
    seams.isOpen = [self] { return self && self->IsShowing(); };
}

void MapScreenPresenter::OnDestroy() {
    // Only the registered instance takes the hooks down, so destroying another one does not cut
    // off the one in use.
    if (HasInstance() && Instance().get() == this) {
        MapScreenSeams::Current().open = nullptr;
        MapScreenSeams::Current().isOpen = nullptr;
    }
    MonoSingleton::OnDestroy();
}

bool MapScreenPresenter::ShowMap(const std::string& map) {
    // The source is asked before showing_ is tested, so a name without data gives false even while
    // a map is up. A name with data gives true then, but the map on screen stays.
    std::optional<MapScreenData> data = mapSource ? mapSource(map) : std::nullopt;
    if (!data) {
        PresenterLine(fmt::format("no map data for '{}'", map));
        return false;
    }
    if (showing_)
        return true;
    PresenterLine(fmt::format("showing the map '{}'", map));
    Show(std::move(*data), nullptr);
    return true;
}

void MapScreenPresenter::Show(MapScreenData data, std::function<void()> callback) {
    // A call during a show is dropped together with its callback, which will not run.
    if (showing_)
        return;
    data_ = std::move(data);
    callback_ = std::move(callback);
    // Both flags are set before the coroutine starts, because OpenScreen clears busy_ at its end.
    busy_ = true;
    showing_ = true;
    StartCoroutine(ShowRoutine());
}

eng::Routine MapScreenPresenter::ShowRoutine() {
    // The screen is made once and reused by later shows. After a failure failed_ stays set, so
    // later shows do not try the load again.
    if (!screen_ && !failed_) {
        // Shared with the awaited load, which reports its result through it.
        auto ok = std::make_shared<bool>(false);
        co_yield PopupPrefabLoad::Await(TypeName(), kGroup, kPanelName, ok);
        if (*ok && !iconSetName.empty()) {
            // This result is not read: the screen is made even when the icon set's prefab fails to
            // load.
            auto iconOk = std::make_shared<bool>(false);
            co_yield PopupPrefabLoad::Await(TypeName(), iconSetGroup, iconSetName, iconOk, false);
        }
        eng::GameObject* made =
            *ok ? PopupPrefabLoad::Instantiate(TypeName(), kGroup, kPanelName, parent.get()) : nullptr;
        MapScreen* found = made != nullptr ? made->GetComponent<MapScreen>() : nullptr;
        if (made != nullptr && found == nullptr)
            PopupPrefabLoad::ReportFailure(TypeName(), kGroup, kPanelName, "has no map screen");
        if (found == nullptr) {
            // The routine still runs on to OpenScreen, which clears busy_; Update then finds no
            // screen, ends the show and runs the callback.
            failed_ = true;
        } else {
            screen_ = found;
            found->Initialize();
        }
    }
    // The picture: taken at once when its load has finished, otherwise awaited frame by frame until the
    // load ends, with or without it.
    AssetLoadRequest* request = data_.mapPicture.get();
    // The plain pointer stays valid across the waits: data_ owns the request, and Show does not
    // replace data_ while showing_ is set.
    while (request != nullptr && request->state == AssetLoadRequest::kLoading && !request->Poll())
        co_yield nullptr;
    OpenScreen(TakePicture());
}

eng::Sprite* MapScreenPresenter::TakePicture() const {
    const AssetLoadRequest* request = data_.mapPicture.get();
    if (request == nullptr)
        return nullptr;
    eng::Sprite* sprite = nullptr;
    // The picture is fetched only when its load has finished, its name is registered and its
    // address is loaded; otherwise the line below is written and null returned.
    if (request->state == AssetLoadRequest::kFinished && AssetLoader::HasInstance() &&
        ObjectRegistry::Instance().Contains(request->group, request->name) &&
        AssetLoader::Instance()->IsLoaded(
            ObjectRegistry::Instance().GetAddress(request->group, request->name)))
        sprite = AssetLoader::Instance()->GetByName<eng::Sprite>(request->group, request->name);
    if (sprite == nullptr)
        PresenterLine(fmt::format("the map picture '{}' of group '{}' did not load; the map opens without it",
                                  request->name, request->group));
    return sprite;
}

void MapScreenPresenter::OpenScreen(eng::Sprite* sprite) {
    // Cleared even when there is no screen to open, since Update could not end the show otherwise.
    busy_ = false;
    MapScreen* shown = screen_.get();
    if (!eng::Alive(shown))
        return;
    // Without an icon set of the caller's, the markers take theirs from the detail panel's.
    if (data_.iconSet == nullptr)
        if (const MapPlaceList* list = shown->placeList.get();
            eng::Alive(list) && eng::Alive(list->detail.get()))
            data_.iconSet = list->detail->iconSet.get();
    shown->Open(sprite, data_);
    PresenterLine("the map screen opened: " + ShownSummary(*shown));
}

void MapScreenPresenter::Update() {
    if (busy_ || !showing_)
        return;
    MapScreen* shown = screen_.get();
    if (eng::Alive(shown))
        shown->Tick();
    // Tested after Tick, so a screen that closed in this step is noticed at once.
    if (!eng::Alive(shown) || !shown->active) {
        showing_ = false;
        PresenterLine("the map screen closed");
        // The callback is moved out and showing_ cleared before the call, so the callback may
        // itself call Show without its new request being refused or overwritten.
        std::function<void()> callback = std::move(callback_);
        callback_ = nullptr;
        if (callback)
            callback();
    }
}

}  // namespace game
