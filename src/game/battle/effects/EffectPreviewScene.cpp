/*
 * Boots the effect preview as a chain of coroutines. Start launches BootRoutine, which yields the
 * loading routines one by one, then the controller's set-up and the list's fill, and sets ready_
 * last. The order carries dependencies: master data must be loaded before party records are looked
 * up, and the party must exist before the stage is set up. LoadRegistry feeds the object
 * registry's store and then runs the host's callback.
 */
#include "game/battle/effects/EffectPreviewScene.h"

#include <exception>
#include <memory>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/battle/effects/EffectPreviewController.h"
#include "game/battle/effects/EffectPreviewList.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/rules/ShakeController.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/CameraTextureBinder.h"
#include "game/field/actors/ScreenManager.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/fonts/FontManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"

namespace game {

void EffectPreviewScene::Start() {
    StartCoroutine(BootRoutine());
}

eng::Routine EffectPreviewScene::BootRoutine() {
    // Each number is recorded before its step's work, so after a boot that ended early the last
    // entry names the step it stopped in.
    steps_.push_back(1);
    SoundManager::Instance()->Initialize();
    AssetLoader::Instance()->Init();
    co_yield LoadData();
    steps_.push_back(2);
    co_yield FontManager::Instance()->LoadRoutine(false);
    steps_.push_back(3);
    MessageTable::Instance()->Reset();
    co_yield MessageTable::Instance()->LoadRoutine();
    steps_.push_back(4);
    BuildVariantHolder::Instance();
    ServiceHub::Instance().InstallProviders();
    // Clearing has to come before the loop below, which adds the party to the emptied user data.
    UserDataManager::Instance().Clear();
    for (const std::int32_t id : partyCharacterIds) {
        const auto* record = MasterData::Instance()->Get<CharacterRecord>(id);
        // An unknown id costs only that member: it is logged and the rest of the party is still
        // created.
        if (record == nullptr) {
            Log::Instance().WriteWarning(
                LogLevel::General,
                "EffectPreviewScene: the master table 'character' has no record " + std::to_string(id));
            continue;
        }
        CharacterCreation::CreateFromMaster(record, "");
    }
    const eng::Ref<ShakeController>& shake = ShakeController::Instance();
    shake->Initialize();
    // The receiver only counts its calls and ignores the offsets, so a shake moves nothing through
    // this root. It captures this, so the root must stay alive while the receiver is set.
    shake->SetReceiver([this](float, float) { ++shakeCount_; });
    // Checked before the set-up is started; the throw ends the boot with ready_ still false.
    if (!controller)
        throw eng::NullReferenceException("EffectPreviewScene: the scene has no effect preview controller");
    // Passes this root as the boot component. The list is filled only in the step after it.
    co_yield controller->SetupRoutine(this);
    steps_.push_back(5);
    // Without a list the step still yields once, so step 6 begins on a later resumption either
    // way.
    if (effectList)
        co_yield effectList->StartFill();
    else
        co_yield nullptr;
    steps_.push_back(6);
    ScreenManager::Instance().SetDisplayModeDefault();
    const eng::Ref<eng::Camera>& camera = CameraManager::Instance()->GetCamera02();
    if (!camera)
        throw eng::NullReferenceException("EffectPreviewScene: the camera manager has no camera entry 2");
    camera->gameObject()->SetActive(true);
    // Set only after the camera check, so IsReady is true just for a boot that went through all
    // its steps.
    ready_ = true;
    eng::Debug::Log(kReadyLine);
}

// The registry routine is yielded first, so master data starts loading after the registry table
// has arrived or been given up on.
eng::Routine EffectPreviewScene::LoadData() {
    co_yield LoadRegistry();
    const eng::Ref<MasterData>& data = MasterData::Instance();
    data->Initialize();
    co_yield data->LoadRoutine();
}

eng::Routine EffectPreviewScene::LoadRegistry() {
    AssetLoader& loader = *AssetLoader::Instance();
    loader.LoadAs<eng::TextAsset>(kRegistryAddress);
    co_yield nullptr;
    // One frame per resumption until the loader has it; a load that failed is dropped by the loader, so
    // the wait ends then too.
    while (!loader.IsLoaded(kRegistryAddress) && loader.IsLoading(kRegistryAddress))
        co_yield nullptr;
    // The callback runs only when a store was really installed; after a failed load the boot
    // carries on without it.
    if (InstallRegistryStore("EffectPreviewScene") && onRegistryLoaded)
        onRegistryLoaded();
    // Does not depend on the registry result: the renderers are bound after a failed load as well.
    if (rendererList)
        rendererList->Bind();
    co_yield nullptr;
}

// Static and free of scene state, so it can be called without a preview scene; owner serves only
// as the prefix of the warning. Call it after the load has ended, since it does not wait: a table
// still loading counts as not loaded.
bool EffectPreviewScene::InstallRegistryStore(const char* owner) {
    AssetLoader& loader = *AssetLoader::Instance();
    eng::TextAsset* asset =
        loader.IsLoaded(kRegistryAddress) ? loader.Get<eng::TextAsset>(kRegistryAddress) : nullptr;
    if (asset == nullptr) {
        Log::Instance().WriteWarning(
            LogLevel::General, std::string(owner) + ": the registry table 'registry.json' did not load");
        return false;
    }
    // Replaces the registry's store with the one parsed from the asset's text; on failure the
    // current store is left as it was.
    ObjectRegistry::Instance().SetStore(RegistryTable::Parse(asset->text()));
    return true;
}

void EffectPreviewScene::SetCameraPosition(float x, float y) {
    const eng::Ref<eng::Camera>& camera = CameraManager::Instance()->GetCamera04();
    if (!camera)
        throw eng::NullReferenceException("EffectPreviewScene: the camera manager has no camera entry 4");
    eng::Transform* transform = camera->transform();
    // The old position is read first to keep its depth: from (0, 0, -10), a call with 3 and 4
    // gives (3, 4, -10).
    const eng::Vector3 position = transform->localPosition();
    transform->set_localPosition({x, y, position.z});
}

}  // namespace game
