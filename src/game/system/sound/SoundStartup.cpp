/*
 * Brings up the sound components, either directly through CreateManagers or by a coroutine that
 * first fetches their configuration. StartRoutine works in a fixed order: registry table,
 * configuration, managers, callback. A missing table or configuration leaves the configuration
 * null, and the routine still goes on to CreateManagers and the callback.
 */
#include "game/system/sound/SoundStartup.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/sound/SoundBankRegistry.h"
#include "game/system/sound/SoundEngine.h"
#include "game/system/sound/SoundManager.h"

namespace game {

SoundManager* SoundStartup::CreateManagers(eng::TextAsset* configuration) {
    if (!SoundManager::HasInstance()) {
        eng::GameObject* holder = eng::GameObject::Create("SoundManager");
        eng::Object::DontDestroyOnLoad(holder);
        // Inactive while it is put together, so that the engine component wakes with its configuration set.
        holder->SetActive(false);
        auto* engine = holder->AddComponent<SoundEngine>();
        engine->configurationAsset = configuration;
        holder->AddComponent<SoundBankRegistry>();
        holder->AddComponent<SoundManager>();
        holder->SetActive(true);
    }
    // Reached for a new and an existing manager alike: a second call ignores its configuration
    // argument, but runs Init again and applies the default volumes again.
    const eng::Ref<SoundManager>& manager = SoundManager::Instance();
    manager->Init();
    SoundManager::ApplyDefaultVolumes();
    if (SoundEngine::IsActive())
        eng::Debug::Log(fmt::format("Sound manager ready: {} categories, effect preset {}",
                                    manager->categories.GetCount(), manager->effectPreset->current));
    else
        eng::Debug::Log("Sound manager ready without sound: the sound engine is not running");
    return manager.get();
}

// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle after the first yield.
eng::Routine SoundStartup::StartRoutine(std::function<void(SoundManager*)> done) {
    // Another start-up routine may be installing the registry table already: wait for it instead of loading
    // the table a second time.
    while (!ObjectRegistry::Instance().HasStore() &&
           AssetLoader::Instance()->IsLoading(AssetLoader::kRegistryTableAddress))
        co_yield nullptr;
    // Tested again because the other load can end without installing a store; only then is the
    // table loaded here.
    if (!ObjectRegistry::Instance().HasStore())
        co_yield AssetLoader::LoadRegistryTableRoutine();
    eng::TextAsset* configuration = nullptr;
    if (ObjectRegistry::Instance().HasStore()) {
        AssetLoadRequest request;
        request.Start<eng::TextAsset>(kGroup, kConfigurationName, false);
        while (!request.IsFinished()) {
            co_yield nullptr;
            request.Poll();
        }
        try {
            const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
            // The request can finish without the asset being loaded; the configuration then stays
            // null and no warning is written.
            if (loader->IsLoadedByName(kGroup, kConfigurationName))
                configuration = loader->GetByName<eng::TextAsset>(kGroup, kConfigurationName);
        } catch (const FileNotFoundException& e) {
            eng::Debug::LogWarning(fmt::format("SoundStartup: no engine configuration: {}", e.what()));
        }
    }
    SoundManager* manager = CreateManagers(configuration);
    // Calling an empty std::function throws, and this one is empty by default.
    if (done)
        done(manager);
}

void SoundStartup::Start(std::function<void(SoundManager*)> done) {
    AssetLoader::Instance()->StartCoroutine(StartRoutine(std::move(done)));
}

}  // namespace game
