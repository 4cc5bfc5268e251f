#include "game/menu/items/EntryListController.h"

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/RecordPickList.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::items {

void EntryListController::Setup(MenuFrame* owner) {
    owner_ = owner;
    if (list)
        list->Initialize();
    machine_ = std::make_unique<StateMachine<std::int32_t>>();
    machine_->AddState(kClosed);
    machine_->AddState(
        kOpen, [this] { OnOpen(); }, nullptr, [this] { OnClose(); });
    requestedState_ = kClosed;
}

void EntryListController::SetOpen(bool open) {
    UiExtensions::SetComponentActive(this, open);
    if (owner_ != nullptr)
        owner_->SetSidePartVisible(!open);
    requestedState_ = open ? kOpen : kClosed;
    if (machine_ != nullptr)
        machine_->ChangeState(requestedState_);
}

bool EntryListController::RequestOpen() {
    requestedState_ = kOpen;
    return ConfigManager::Instance().IsCursorMemoryOn();
}

bool EntryListController::TryRequestClose() {
    if (CurrentState() == kOpen)
        return false;
    requestedState_ = kClosed;
    return true;
}

void EntryListController::Update() {
    if (machine_ == nullptr)
        return;
    machine_->Update();
    // A machine with no state reads as closed, so a request to close enters nothing by itself.
    if (machine_->CurrentKey() != requestedState_)
        machine_->ChangeState(requestedState_);
}

void EntryListController::OnOpen() {
    if (!list)
        return;
    if (list->cursor)
        UiExtensions::SetObjectActive(list->cursor->gameObject(), true);
    list->SetIds(UserDataManager::Instance().IntListB());
    const std::size_t shown = list->shownCount();
    if (shown == 0) {
        // Nothing to point at: the cursor stays hidden and no description shows.
        if (list->cursor)
            UiExtensions::SetObjectActive(list->cursor->gameObject(), false);
    } else {
        // A remembered row past the refilled list (entries removed since) falls back to the last row.
        const auto last = static_cast<std::int32_t>(shown) - 1;
        if (ConfigManager::Instance().IsCursorMemoryOn() && list->rememberedIndex() > last)
            list->SetRememberedIndex(last);
        list->RefreshCursor();
    }
    for (const auto& row : list->rows())
        if (row)
            row->SetClickCallback([this](std::int32_t id) { OnRowClicked(id); });
}

void EntryListController::OnClose() {
    if (!list)
        return;
    for (const auto& row : list->rows())
        if (row)
            row->SetClickCallback(nullptr);
}

void EntryListController::OnRowClicked(std::int32_t id) {
    // A click for an entry the list no longer shows moves nothing.
    if (list)
        list->Select(id);
    PlaySe(kClickSe);
}

void EntryListController::PlaySe(std::int32_t id) {
    SoundManager::IfExists([id](SoundManager& sounds) { sounds.PlaySe(id); });
}

}  // namespace game::items
