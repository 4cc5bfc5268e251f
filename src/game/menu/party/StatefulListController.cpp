#include "game/menu/party/StatefulListController.h"

namespace game {

void StatefulListController::Init() {
    if (!built_) {
        states_.AddState(0, [this] { EnterClosed(); });
        states_.AddState(
            1, [this] { EnterFirst(); }, [this] { UpdateFirst(); });
        states_.AddState(
            2, [this] { EnterSecond(); }, [this] { UpdateSecond(); });
        states_.AddState(
            3, [this] { EnterThird(); }, [this] { UpdateThird(); });
        built_ = true;
    }
    states_.ChangeState(0);
    pendingState = 0;
}

void StatefulListController::SetState(std::int32_t key) {
    pendingState = key;
    states_.ChangeState(key);
}

void StatefulListController::Tick() {
    if (!built_)
        return;
    states_.Update();
    if (!states_.HasCurrentState() || states_.CurrentKey() != pendingState)
        states_.ChangeState(pendingState);
}

}  // namespace game
