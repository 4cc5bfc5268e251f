/*
 * Routes a question to the window its mode selects and later asks the same window whether it is
 * still open. The stored mode is the only link between the two steps.
 */
#include "game/ui/message/ChoicePresenter.h"

#include <memory>

#include "engine/core/StaticReset.h"
#include "game/ui/message/ChoiceListWindow.h"
#include "game/ui/message/MessageChoiceWindow.h"
#include "game/ui/message/MessageConfirmWindow.h"

namespace game {

// The null test runs on each call because the registered reset drops the instance; the next call
// then makes a fresh one with mode 0.
ChoicePresenter& ChoicePresenter::Instance() {
    static std::unique_ptr<ChoicePresenter> instance;
    ENG_REGISTER_STATIC_RESET([] { instance = nullptr; });
    if (instance == nullptr)
        instance = std::make_unique<ChoicePresenter>();
    return *instance;
}

void ChoicePresenter::Show(std::int32_t mode, const std::vector<std::string>& texts) {
    mode_ = mode;
    if (mode == kListMode)
        ChoiceListWindow::Instance()->ShowList(texts);
    else if (!texts.empty())
        MessageChoiceWindow::Instance()->Show(texts);
    else
        MessageConfirmWindow::Instance()->Show(0);
}

void ChoicePresenter::ShowMarker(std::int32_t mode, std::int32_t value) {
    mode_ = mode;
    MessageConfirmWindow::Instance()->Show(value);
}

// HasInstance is asked before Instance, so a missing window reads as not open instead of raising
// an error.
bool ChoicePresenter::IsOpen() const {
    if (mode_ == kListMode)
        return ChoiceListWindow::HasInstance() && ChoiceListWindow::Instance()->IsShown();
    return (MessageConfirmWindow::HasInstance() && MessageConfirmWindow::Instance()->IsBusy()) ||
           (MessageChoiceWindow::HasInstance() && MessageChoiceWindow::Instance()->IsBusy());
}

}  // namespace game
