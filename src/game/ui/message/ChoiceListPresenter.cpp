/*
 * Passes its calls on to the choice list window's instance and keeps no state of its own, so each
 * answer is the window's at that moment.
 */
#include "game/ui/message/ChoiceListPresenter.h"

#include <memory>

#include "engine/core/StaticReset.h"
#include "game/ui/message/ChoiceListWindow.h"

namespace game {

ChoiceListPresenter& ChoiceListPresenter::Instance() {
    static std::unique_ptr<ChoiceListPresenter> instance;
    // The reset drops the object and the next call makes a new one, so a reference taken before a
    // reset must not be kept.
    ENG_REGISTER_STATIC_RESET([] { instance = nullptr; });
    if (instance == nullptr)
        instance = std::make_unique<ChoiceListPresenter>();
    return *instance;
}

void ChoiceListPresenter::PrepareWindowList(std::function<void()> callback) {
    ChoiceListWindow::Instance()->PrepareWindowListAsync(std::move(callback));
}

void ChoiceListPresenter::DestroyWindowList() {
    ChoiceListWindow::Instance()->DestroyWindowList();
}

void ChoiceListPresenter::ShowAtWindow(const std::vector<std::string>& entries) {
    ChoiceListWindow::Instance()->ShowListAtWindow(entries);
}

bool ChoiceListPresenter::HasWindowList() const {
    // Asks for the list itself, which exists while hidden; IsShown is the one to poll for the
    // player's choice.
    return ChoiceListWindow::Instance()->windowList() != nullptr;
}

bool ChoiceListPresenter::IsShown() const {
    return ChoiceListWindow::Instance()->IsShown();
}

std::int32_t ChoiceListPresenter::GetSelectedIndex() const {
    return ChoiceListWindow::Instance()->GetSelectedIndex();
}

void ChoiceListPresenter::Close() {
    ChoiceListWindow::Instance()->Close();
}

}  // namespace game
