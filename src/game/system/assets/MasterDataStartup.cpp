/*
 * Brings master data up inside one coroutine and reports how it went. The steps depend on each
 * other: the managers must exist first, and the object registry must have its store before the
 * master tables are read. Both failure paths write to the report instead of leaving early, so the
 * log line and the callback run for them too.
 */
#include "game/system/assets/MasterDataStartup.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/data/master/MasterData.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

void MasterDataStartup::EnsureManagers() {
    if (AssetLoader::HasInstance() && MasterData::HasInstance())
        return;
    eng::GameObject* holder = eng::GameObject::Create("MasterDataManagers");
    eng::Object::DontDestroyOnLoad(holder);
    if (!AssetLoader::HasInstance())
        holder->AddComponent<AssetLoader>();
    if (!MasterData::HasInstance())
        holder->AddComponent<MasterData>();
}

eng::Routine MasterDataStartup::LoadAllRoutine(std::function<void(const MasterDataLoadReport&)> done) {
    if (!ObjectRegistry::Instance().HasStore())
        co_yield AssetLoader::LoadRegistryTableRoutine();
    MasterDataLoadReport report;
    // HasStore is asked again because it is the only sign used here that the registry table
    // arrived.
    if (!ObjectRegistry::Instance().HasStore()) {
        report.error =
            fmt::format("the registry table '{}' could not be loaded", AssetLoader::kRegistryTableAddress);
    } else {
        const eng::Ref<MasterData> data = MasterData::Instance();
        data->Initialize();
        co_yield data->LoadRoutine();
        // The component can be destroyed during the frames that the yield spans, so the Ref is
        // tested before it is read again.
        if (!data) {
            report.error = "master data was destroyed while it loaded";
        } else {
            report.loaded = data->IsLoaded();
            report.tables = data->TableCount();
            report.records = data->RecordCount();
            report.error = data->LoadError();
        }
    }
    if (report.loaded)
        eng::Debug::Log(
            fmt::format("Master data loaded: {} tables, {} records", report.tables, report.records));
    else
        eng::Debug::LogError("Master data did not load: " + report.error);
    if (done)
        done(report);
}

void MasterDataStartup::Start(std::function<void(const MasterDataLoadReport&)> done) {
    EnsureManagers();
    MasterData::Instance()->StartCoroutine(LoadAllRoutine(std::move(done)));
}

}  // namespace game
