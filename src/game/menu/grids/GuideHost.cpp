#include "game/menu/grids/GuideHost.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiExtensions.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/options/GuideHostParts.h"
#include "game/menu/owned/FocusChain.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/OptionListPanel.h"

namespace game {

GuideHost::GuideHost() {
    states_.AddState(0);
}

int GuideHost::AddClosedHandler(Handler handler) {
    closedHandlers_.emplace_back(nextToken_, std::move(handler));
    return nextToken_++;
}

void GuideHost::RemoveClosedHandler(int token) {
    std::erase_if(closedHandlers_, [token](const auto& h) { return h.first == token; });
}

int GuideHost::AddCancelHandler(Handler handler) {
    cancelHandlers_.emplace_back(nextToken_, std::move(handler));
    return nextToken_++;
}

void GuideHost::RemoveCancelHandler(int token) {
    std::erase_if(cancelHandlers_, [token](const auto& h) { return h.first == token; });
}

void GuideHost::Raise(const std::vector<std::pair<int, Handler>>& handlers) {
    // A copy: a handler may add or remove handlers.
    const std::vector<std::pair<int, Handler>> copy = handlers;
    for (const auto& [token, handler] : copy)
        if (handler)
            handler();
}

void GuideHost::AddState(int page, Callbacks enter, Callbacks update, Callbacks exit) {
    states_.AddState(page, std::move(enter), std::move(update), std::move(exit));
}

void GuideHost::SetKeyGuide(std::vector<MessageRequest> requests) {
    if (keyGuide)
        keyGuide->SetEntries(std::move(requests));
}

eng::GameObject* GuideHost::GetKeyGuideObject() const {
    return keyGuide ? keyGuide->gameObject() : nullptr;
}

void GuideHost::AttachGuide() {
    if (!keyGuide || !layout || !layout->guideSlot)
        return;
    keyGuide->transform()->SetParent(layout->guideSlot->transform(), false);
    if (auto* rect = dynamic_cast<eng::RectTransform*>(keyGuide->transform()))
        UiExtensions::SetAnchoredPosition(rect, 0.0f, 0.0f);
}

void GuideHost::SetPartsVisible(bool visible) {
    if (!layout)
        return;
    for (const auto& part : layout->parts)
        UiExtensions::SetComponentActive(part.get(), visible);
}

void GuideHost::SetFlag(bool flag) {
    if (commandList)
        commandList->SetRowsFlag(flag);
}

void GuideHost::Open(bool openerCommand) {
    if (layout)
        UiExtensions::SetObjectActive(layout->openHidden.get(), false);
    openerCommand_ = openerCommand;
    UiExtensions::SetComponentActive(this, true);
    if (commandList) {
        commandList->SetRowsFlag(true);
        commandList->EnableByRules(openerCommand);
        commandList->ResetCursor();
    }
    SetLocationCaption();
    ChangeState(0);
    requestedState_ = 0;
    if (auto it = pages.find(0); it != pages.end() && it->second)
        it->second->Activate(true);
    open_ = true;
    closeCallbackMode_ = false;
    closeCallback_ = nullptr;
    if (statusPanel)
        statusPanel->RefreshIcons();
}

void GuideHost::OpenAtPage(int page, Handler onClosed) {
    if (layout)
        UiExtensions::SetObjectActive(layout->openHidden.get(), false);
    closeCallback_ = std::move(onClosed);
    open_ = true;
    closeCallbackMode_ = true;
    UiExtensions::SetComponentActive(this, true);
    if (commandList) {
        commandList->SetRowsFlag(false);
        commandList->EnableByRules(false);
        commandList->ResetCursor();
    }
    SetLocationCaption();
    ChangeState(page);
    requestedState_ = page;
    if (auto it = pages.find(page); it != pages.end() && it->second)
        it->second->Activate(true);
    if (statusPanel)
        statusPanel->RefreshIcons();
}

void GuideHost::OpenPageWithArgument(std::shared_ptr<void> argument, std::int32_t value) {
    if (auto it = pages.find(kArgumentPage); it != pages.end() && it->second) {
        it->second->SetPage(1);
        it->second->EnterCurrent({std::move(argument), value, 1});
    }
    ChangeState(kArgumentPage);
    requestedState_ = kArgumentPage;
    if (commandList)
        commandList->EnableOnly(kArgumentPage);
}

void GuideHost::Close() {
    AttachGuide();
    Raise(closedHandlers_);
    UiExtensions::SetComponentActive(this, false);
    open_ = false;
    if (rootController)
        rootController->Close();
    // The callback belongs to the one opening that gave it: it runs once.
    if (closeCallbackMode_ && closeCallback_) {
        Handler callback = std::move(closeCallback_);
        closeCallback_ = nullptr;
        closeCallbackMode_ = false;
        callback();
    }
    for (const auto& [page, group] : pages)
        if (group)
            group->Deactivate();
    if (states_.CurrentKey() != 0) {
        ChangeState(0);
        requestedState_ = 0;
    }
}

void GuideHost::Tick() {
    if (statusPanel)
        statusPanel->Tick();
    states_.Update();
    const bool closeInput =
        InputManager::HasInstance() &&
        InputManager::Instance()->IsInput(InputAction::Option1, InputManager::kAllDevices);
    if (closeInput && AreAllPagesIdle() && rootController && rootController->mayClose) {
        if (layout)
            UiExtensions::SetObjectActive(layout->openHidden.get(), true);
        if (!cancelHandlers_.empty())
            Raise(cancelHandlers_);
        else
            Close();
        PlaySe(CommonSe::Cancel);
    }
    if (states_.CurrentKey() != requestedState_)
        ChangeState(requestedState_);
}

void GuideHost::RestoreCommandList() {
    if (!commandList)
        return;
    commandList->SetRowsFlag(true);
    commandList->EnableByRules(openerCommand_);
}

void GuideHost::ShowOnlyCommand11() {
    if (!commandList)
        return;
    commandList->SetRowsFlag(false);
    commandList->EnableOnly(kOnlyCommand);
    commandList->Select(kOnlyCommand);
}

bool GuideHost::AreAllPagesIdle() const {
    return std::all_of(pages.begin(), pages.end(),
                       [](const auto& page) { return !page.second || page.second->IsCurrentReady(); });
}

void GuideHost::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void GuideHost::OnDestroy() {
    states_.ClearStates();
}

void GuideHost::ChangeState(int page) {
    states_.ChangeState(page);
}

void GuideHost::SetLocationCaption() {
    if (layout && layout->locationCaption && MessageTable::HasInstance())
        UiExtensions::SetTextSafe(layout->locationCaption.get(),
                                  UserDataManager::Instance().BuildLocationCaption());
}

}  // namespace game
