/*
 * Static steps for the UI scene's screens: the refresh and reset calls skip a manager that does
 * not exist, while the set-up routine needs the UI screen manager's instance.
 */
#include "game/ui/managers/UiSceneRootA.h"

#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/managers/UiManagerD.h"
#include "game/ui/managers/UiScreenManager.h"

namespace game {

// The values are not used, and the routine ends without yielding.
eng::Routine UiSceneRootA::MakeRoutine(int first, int second) {
    static_cast<void>(first);
    static_cast<void>(second);
    co_return;
}

void UiSceneRootA::RefreshMenus() {
    MenuWindowHost::IfExists([](MenuWindowHost& host) { host.Refresh(); });
    UiManagerD::IfExists([](UiManagerD& manager) { manager.SyncVisibility(); });
}

void UiSceneRootA::StartMenuRoutine(eng::MonoBehaviour& component) {
    component.StartCoroutine(UiScreenManager::Instance()->SetupRoutine(0, false));
}

void UiSceneRootA::ResetMenus() {
    MenuWindowHost::IfExists([](MenuWindowHost& host) { host.ClearLists(); });
}

}  // namespace game
