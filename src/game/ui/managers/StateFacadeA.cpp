#include "game/ui/managers/StateFacadeA.h"

#include "game/ui/managers/SelectionLauncher.h"

namespace game {

StateFacadeA& StateFacadeA::Instance() {
    static StateFacadeA instance;
    return instance;
}

void StateFacadeA::Open() {
    SelectionLauncher::Instance()->Open();
}

bool StateFacadeA::IsBusy() const {
    return SelectionLauncher::Instance()->IsBusy();
}

void StateFacadeA::Close() {
    SelectionLauncher::Instance()->Close();
}

}  // namespace game
