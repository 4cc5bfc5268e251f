/*
 * Forwards the script commands for system messages to the presenter, which holds the current key
 * and the close callback. Showing a message fixes the window type at 3 and works out the display
 * mode and extra flag from the position. The open, close, state and variable calls pass straight
 * on, while the two extra view calls go to the window itself. The facade keeps no state of its
 * own.
 */
#include "game/ui/message/MessageWindowFacade.h"

#include <memory>

#include "engine/core/StaticReset.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

MessageWindowFacade& MessageWindowFacade::Instance() {
    static std::unique_ptr<MessageWindowFacade> instance;
    // The reset empties the pointer instead of ending its life, so the null test below must stay
    // separate from the static's initialisation: the first call after a reset builds a new facade.
    ENG_REGISTER_STATIC_RESET([] { instance = nullptr; });
    if (instance == nullptr)
        instance = std::make_unique<MessageWindowFacade>();
    // Every operation goes through the presenter, which is made on first use.
    MessageWindowPresenter::Instance();
    return *instance;
}

void MessageWindowFacade::ShowSystemMessage(const std::string& key, std::int32_t position, bool partVisible,
                                            std::int32_t placement, bool openFlag, std::int32_t displayMode) {
    MessageWindowPresenter& presenter = MessageWindowPresenter::Instance();
    // Position 4 overrides the caller's display mode: position 4 with displayMode 0 reaches the
    // presenter as 1, while position 2 with displayMode 0 stays 0. The offset is fixed at 0.
    presenter.Show(key, 3, position, partVisible, placement, openFlag, position == 4 ? 1 : displayMode, 0.0f);
    // Set after Show, which fetches the window, because the presenter drops the flag while no
    // window exists.
    presenter.SetExtraFlag(position == 4);
}

void MessageWindowFacade::Close() {
    MessageWindowPresenter::Instance().Close();
}

bool MessageWindowFacade::IsOpen() const {
    return MessageWindowPresenter::Instance().IsOpen();
}

bool MessageWindowFacade::IsInState7Or8() const {
    return MessageWindowPresenter::Instance().IsInState7Or8();
}

bool MessageWindowFacade::IsInState8() const {
    return MessageWindowPresenter::Instance().IsInState8();
}

bool MessageWindowFacade::IsInState3Or4() const {
    return MessageWindowPresenter::Instance().IsInState3Or4();
}

void MessageWindowFacade::SetCloseCallback(std::function<void()> callback) {
    MessageWindowPresenter::Instance().SetCloseCallback(std::move(callback));
}

void MessageWindowFacade::FireCloseCallback() {
    MessageWindowPresenter::Instance().FireCloseCallback();
}

void MessageWindowFacade::ResetWindowState() {
    MessageWindowPresenter::Instance().ResetWindowState();
}

void MessageWindowFacade::SetWindowValue(float value) {
    MessageWindowPresenter::Instance().SetWindowValue(value);
}

void MessageWindowFacade::SetVariableFromKey(const std::string& variable, const std::string& key) {
    MessageWindowPresenter::Instance().SetVariableFromKey(variable, key);
}

void MessageWindowFacade::PrepareExtraObject(std::function<void()> callback) {
    const eng::Ref<MessageWindow>& window = MessageWindow::Instance();
    if (window->HasExtraView()) {
        // The window itself would run nothing here, and a second caller would wait for ever.
        if (callback)
            callback();
        return;
    }
    window->LoadExtraView(std::move(callback));
}

void MessageWindowFacade::DestroyExtraObject() {
    MessageWindow::Instance()->UnloadExtraView();
}

}  // namespace game
