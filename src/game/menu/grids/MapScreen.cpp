/*
 * Drives the map screen through two states: Open stores the data and requests the open state,
 * whose enter step sets up the picture and the list, and Close goes back to the closed state and
 * switches the object off. Initialize must run first, since it adds the states. While the screen
 * is open, Tick updates the list and checks the closing input. A row selected in the list comes
 * back through OnRowSelected, which passes it on to the picture's markers.
 */
#include "game/menu/grids/MapScreen.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/grids/MapPlaceList.h"
#include "game/menu/grids/MapScreenView.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MapScreenHeader.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

MessageRequest MapGuide(std::int32_t place, std::int32_t flag, std::vector<int> slots) {
    // The request is given pointers to the actions FromSlot returns, not copies of them.
    std::vector<const InputAction*> actions;
    for (const int slot : slots)
        actions.push_back(&InputAction::FromSlot(slot));
    return MessageRequest(MessageKeys::At(place), flag, std::move(actions));
}

bool MapPressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}

}  // namespace

void MapScreen::Initialize() {
    if (MapScreenHeader* shown = header.get(); eng::Alive(shown))
        shown->Setup();
    // Initialize can run again: the states are added only the first time, while the parts are
    // reset on each call.
    if (!initialized_) {
        initialized_ = true;
        states_.AddState(kClosed, [this] { OnEnterClosed(); });
        states_.AddState(
            kOpen, [this] { OnEnterOpen(); }, [this] { OnUpdateOpen(); });
    }
    view->Initialize();
    placeList->Initialize();
    states_.ChangeState(kClosed);
    requestedState_ = kClosed;
    if (KeyGuideBar* guide = keyGuide.get(); eng::Alive(guide)) {
        guide->Clear();
        BuildKeyGuide();
    }
    Close();
}

void MapScreen::BuildKeyGuide() {
    keyGuide->SetEntries({MapGuide(MessageKeys::GuideSwitchPage, 0, {13, 14}),
                          MapGuide(MessageKeys::GuideSelect, 1, {5, 6, 7, 8}),
                          MapGuide(MessageKeys::Back, 0, {2, 4})});
}

void MapScreen::Open(eng::Sprite* sprite, const MapScreenData& data) {
    // OnEnterOpen reads these fields, so they are filled before the state changes.
    sprite_ = sprite;
    data_ = data;
    entries_ = data.entries;
    currentPlace_ = data.currentPlace;
    places_ = data.places;
    set_enabled(true);
    UiExtensions::SetObjectActive(gameObject(), true);
    active = true;
    states_.ChangeState(kOpen);
    requestedState_ = kOpen;
}

void MapScreen::OnEnterClosed() {
    HideParts();
}

void MapScreen::HideParts() {
    UiExtensions::SetObjectActive(extraPart.get(), false);
    UiExtensions::SetComponentActive(view.get(), false);
    UiExtensions::SetComponentActive(placeList.get(), false);
}

// Returns the record's address because rows are matched by identity. With currentId 3 and entries
// of groups 1, 3 and 3, the second entry is returned; with currentId 0, or when no entry has that
// group, it is the current place, which may be null.
const void* MapScreen::FindCurrentEntry() const {
    if (data_.currentId > 0)
        for (const std::shared_ptr<const MapScreenEntry>& entry : entries_)
            if (entry != nullptr && entry->groupId == data_.currentId)
                return entry.get();
    return currentPlace_.get();
}

void MapScreen::OnEnterOpen() {
    UiExtensions::SetComponentActive(view.get(), true);
    // The markers must exist before the list selects its start row, because that selection reaches
    // SelectMarker, which searches them.
    view->Setup(sprite_.get(), currentPlace_, places_, entries_, data_.iconSet, data_.showAll);
    MapPlaceList* list = placeList.get();
    UiExtensions::SetComponentActive(list, true);
    // The callback outlives this function, so it holds a reference it can test and does nothing
    // once the screen is gone.
    const eng::Ref<MapScreen> self(this);
    list->Setup(currentPlace_, places_, entries_, true, [self](std::int32_t id, bool kind) {
        if (self)
            self->OnRowSelected(id, kind);
    });
    list->ResetColours();
    if (MenuCursor* cursor = list->cursor.get(); eng::Alive(cursor)) {
        cursor->SetIndex(0);
        list->SetCursorVisible(true);
    }
    // SelectRecord puts the cursor on the start record's row (row 0 when no shown row holds it), shows it
    // and selects the row: detail, markers and cursor.
    list->SelectRecord(FindCurrentEntry());
    list->RegisterRowClicks();
}

void MapScreen::OnUpdateOpen() {
    placeList->Tick();
    // The same two slots that the key guide shows for Back.
    if (MapPressed(4) || MapPressed(2)) {
        if (SoundManager::HasInstance())
            SoundManager::Instance()->PlaySe(kCloseSound);
        Close();
    }
}

void MapScreen::Close() {
    states_.ChangeState(kClosed);
    requestedState_ = kClosed;
    UiExtensions::SetObjectActive(gameObject(), false);
    // The presenter reads this right after Tick, so a close during Tick ends the show in the same
    // frame.
    active = false;
    HideParts();
}

void MapScreen::Tick() {
    states_.Update();
    // Initialize, Open and Close set the request together with the state, so this acts only when
    // the two differ.
    if (requestedState_ != states_.CurrentKey())
        states_.ChangeState(requestedState_);
}

void MapScreen::OnRowSelected(std::int32_t id, bool kind) {
    if (MapScreenView* shown = view.get(); eng::Alive(shown))
        shown->SelectMarker(id, kind);
}

}  // namespace game
