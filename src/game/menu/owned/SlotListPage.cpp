/*
 * Runs a page around a record list with a two-state machine, idle and open. SetActive(true) only
 * records a request, which the next Tick carries out, while SetActive(false) goes to idle at once.
 * Setup has to run first, since Tick does nothing without the machine. A cancel in the list comes
 * back through RaiseClosed to the registered handlers.
 */
#include "game/menu/owned/SlotListPage.h"

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/menu/owned/RecordBrowseGrid.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"

namespace game::owned {

namespace {
// The guide item whose pad form shows the plain D-pad glyph.
constexpr std::int32_t kSlotListDpadFlag = 1;
}  // namespace

void SlotListPage::Setup(MenuGuideHost* frame) {
    frame_ = frame;
    if (slotList)
        slotList->Initialize();
    InitStates();
}

void SlotListPage::InitStates() {
    states_ = std::make_unique<StateMachine<int>>();
    // If Tick itself enters idle, this entry asks for the open state and the following Tick opens
    // the page.
    states_->AddState(kIdle, [this] { requested_ = kOpen; });
    states_->AddState(
        kOpen, [this] { EnterOpen(); },
        [this] {
            if (slotList)
                slotList->Tick();
        },
        [this] { ExitOpen(); });
}

void SlotListPage::OnDestroy() {
    if (states_ != nullptr)
        states_->ClearStates();
}

void SlotListPage::SetActive(bool active) {
    UiExtensions::SetComponentActive(this, active);
    if (frame_ != nullptr) {
        frame_->SetPartsVisible(!active);
        frame_->SetFlag(!active);
    }
    if (active) {
        requested_ = kOpen;
        return;
    }
    // Idle's entry asks for the open state; the request of state 0 below overwrites it, so the page stays
    // idle until it is activated again.
    if (states_ != nullptr)
        states_->ChangeState(kIdle);
    requested_ = kIdle;
}

void SlotListPage::Tick() {
    if (states_ == nullptr)
        return;
    // The update runs before the comparison, so a request made during it is carried out in the
    // same Tick, and a newly entered state gets its first update in the next one.
    states_->Update();
    if (!states_->HasCurrentState() || states_->CurrentKey() != requested_)
        states_->ChangeState(requested_);
}

void SlotListPage::EnterOpen() {
    if (!slotList)
        return;
    slotList->SetCursorVisible(true);
    slotList->SetData(UserDataManager::Instance().GetActiveIdList());
    slotList->Open();
    // Assigned, not added, so repeated openings leave a single cancel handler.
    slotList->onCancel = [this] { RaiseClosed(); };
}

void SlotListPage::ExitOpen() {
    if (slotList && !ConfigManager::Instance().IsCursorMemoryOn())
        slotList->Open();
}

void SlotListPage::RaiseClosed() {
    // Looping over a copy lets a handler change closed_ during the call; such a change counts from
    // the next close on.
    const auto handlers = closed_;
    for (const auto& handler : handlers)
        if (handler)
            handler();
}

void SlotListPage::ShowKeyGuide() {
    if (frame_ == nullptr)
        return;
    frame_->SetKeyGuide(
        {MessageRequest(MessageKeys::At(MessageKeys::GuideClose), 0, {&InputAction::FromSlot(3)}),
         MessageRequest(MessageKeys::At(MessageKeys::GuideSelect), kSlotListDpadFlag,
                        {&InputAction::Up, &InputAction::Down, &InputAction::Left, &InputAction::Right}),
         MessageRequest(MessageKeys::At(MessageKeys::Back), 0, {&InputAction::Cancel})});
}

}  // namespace game::owned
