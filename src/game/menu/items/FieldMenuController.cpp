#include "game/menu/items/FieldMenuController.h"

#include <utility>

#include "game/menu/items/MenuFrame.h"

namespace game::items {

eng::Routine FieldMenuController::SetupRoutine() {
    if (!frame)
        co_return;
    co_yield frame->InitializeRoutine();
    if (frame)
        frame->HideAll();
}

void FieldMenuController::SetNotifications(std::function<void(int, int)>, std::function<void()>) {}

void FieldMenuController::SetCloseRequestHandler(std::function<void()> handler) {
    if (!frame)
        return;
    if (closeToken_ != 0)
        frame->RemoveClosed(closeToken_);
    closeToken_ = handler ? frame->AddClosed(std::move(handler)) : 0;
}

void FieldMenuController::OpenFor(int id) {
    if (frame)
        frame->Open(id != 0);
}

void FieldMenuController::OpenWith(int id, std::shared_ptr<void>) {
    if (frame)
        frame->OpenDirect(id, nullptr);
}

void FieldMenuController::CloseGuide() {
    if (frame && frame->isOpen())
        frame->HideAll();
}

void FieldMenuController::RefreshGuide() {
    if (frame)
        frame->RestoreCommandRules();
}

void FieldMenuController::StepGuide() {
    if (frame)
        frame->Tick();
}

bool FieldMenuController::IsGuideOpen() const {
    return frame && frame->isOpen();
}

}  // namespace game::items
