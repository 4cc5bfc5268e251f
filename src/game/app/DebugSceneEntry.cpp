/*
 * Brings the scene's services up as a chain of coroutines, where the outer routine yields each
 * nested one and goes on after it. The calls that need no waiting come first, the loads follow,
 * and the ready flag is set by the last statement, after the panel and the log line.
 */
#include "game/app/DebugSceneEntry.h"

#include "engine/core/Debug.h"
#include "game/app/BootController.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterData.h"
#include "game/event/manager/EventManager.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/debug/DebugScenePanel.h"
#include "game/system/messages/MessageTable.h"

namespace game {

void DebugSceneEntry::Start() {
    StartCoroutine(ServicesRoutine());
}

eng::Routine DebugSceneEntry::ServicesRoutine() {
    AssetLoader::Instance()->Init();
    BuildVariantHolder::Instance();
    ServiceHub::Instance().InstallProviders();
    EventManager::Instance()->SetCommandTable();
    ScriptVariables::Instance().Clear();
    co_yield MasterDataRoutine();
    co_yield MessageTable::Instance()->LoadRoutine();
    // The panel is optional: without one the ready line is still written and the flag still set.
    if (panel)
        panel->Setup();
    eng::Debug::Log(kReadyLine);
    ready_ = true;
}

eng::Routine DebugSceneEntry::MasterDataRoutine() {
    co_yield RegistryTableRoutine();
    // Only once the registry store is installed: the tables are found through it.
    MasterData::Instance()->Initialize();
    co_yield MasterData::Instance()->LoadRoutine();
}

eng::Routine DebugSceneEntry::RegistryTableRoutine() {
    // Stepped by hand, one MoveNext() for each resume of this routine.
    eng::Routine load = BootController::LoadRegistryTableRoutine();
    while (load.MoveNext())
        co_yield nullptr;
    co_yield 0;
}

}  // namespace game
