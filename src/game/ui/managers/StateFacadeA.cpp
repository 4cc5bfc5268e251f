#include "game/ui/managers/StateFacadeA.h"

#include "game/ui/managers/SelectionLauncher.h"

namespace game {

StateFacadeA& StateFacadeA::Instance() {
    static StateFacadeA instance;
    return instance;
}

void StateFacadeA::Start() {
    SelectionLauncher::Instance()->Open();
}

bool StateFacadeA::IsRunning() const {
    return SelectionLauncher::Instance()->IsBusy();
}

void StateFacadeA::Finish() {
    const eng::Ref<SelectionLauncher>& launcher = SelectionLauncher::Instance();
    launcher->Close();
    launcher->hideRoot = nullptr;
}

}  // namespace game
