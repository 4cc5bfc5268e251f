/*
 * Works out from an active flag and a page number whether the play record and the member list
 * should be visible, and sends a step either to the open list or to its own Cancel check.
 * SetActive, Reset and SetPage store their input and then run both Show methods, which act only
 * when the wanted state differs from the present one, so these calls may repeat or come in any
 * order.
 */
#include "game/menu/grids/MenuTopPanel.h"

#include "game/menu/grids/TopPanelMemberList.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"

namespace game {

void MenuTopPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void MenuTopPanel::Setup(GuideHost* host) {
    host_ = host;
    if (TopPanelMemberList* list = MemberList())
        list->SetUpWithHost(host);
}

TopPanelMemberList* MenuTopPanel::MemberList() const {
    return dynamic_cast<TopPanelMemberList*>(memberList.get());
}

void MenuTopPanel::SetActive(bool active) {
    active_ = active;
    ShowRecordPage();
    ShowMemberList();
}

void MenuTopPanel::Reset() {
    // The page number is kept, so a later SetActive(true) comes back on the same page.
    active_ = false;
    ShowRecordPage();
    ShowMemberList();
}

void MenuTopPanel::SetPage(std::int32_t page) {
    page_ = page;
    ShowRecordPage();
    ShowMemberList();
}

void MenuTopPanel::ShowMemberList() {
    TopPanelMemberList* list = MemberList();
    if (list == nullptr)
        return;
    const bool wanted = active_ && page_ == kRecordPage;
    // Without this test a repeated SetActive(true) on page 5 would open the list a second time.
    if (wanted == listOpen_)
        return;
    listOpen_ = wanted;
    if (!wanted) {
        list->CloseList();
        return;
    }
    // Backing out of the list leaves the page as Cancel does (the list plays the cancel sound).
    list->OpenInMode(kMemberListMode, [this] {
        if (action_)
            action_();
    });
}

void MenuTopPanel::ShowRecordPage() {
    if (!recordPage)
        return;
    const bool wanted = active_ && page_ == kRecordPage;
    if (wanted && !recordPage->IsShown())
        recordPage->Show();
    else if (!wanted && recordPage->IsShown())
        recordPage->Hide();
}

std::int32_t MenuTopPanel::Step() {
    if (TopPanelMemberList* list = MemberList(); list != nullptr && listOpen_) {
        list->StepList();
        // Returning here keeps one Cancel press from being handled by both the list and the panel.
        return mode_;
    }
    if (InputManager::HasInstance() &&
        InputManager::Instance()->IsInput(InputAction::Cancel, InputManager::kAllDevices)) {
        PlaySe(kCancelSound);
        if (action_)
            action_();
    }
    return mode_;
}

}  // namespace game
