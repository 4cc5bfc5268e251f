#include "game/core/BootScenes.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/core/BootController.h"
#include "game/core/BootFlowController.h"
#include "game/core/MainSceneRoot.h"
#include "game/core/ScreenEffect.h"
#include "game/data/master/MasterData.h"
#include "game/event/interpreter/EventManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/platform/PlatformService.h"
#include "game/system/save/CloudSaveSync.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/SampleScenes.h"
#include "game/system/sound/SoundBankRegistry.h"
#include "game/system/sound/SoundEngine.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/sound/SoundStartup.h"

namespace game {

namespace {
// The sound engine's configuration is a reference the first scene holds, so it is read with the scene.
eng::TextAsset* SoundConfiguration() {
    const std::string address = std::string(SoundStartup::kGroup) + "/" + SoundStartup::kConfigurationName;
    return eng::Engine::Current().assets().LoadText(address);
}
}  // namespace

void BootScenes::RegisterAll() {
    eng::SceneCatalog::Register(kFirstScene, [](eng::Scene) { BuildFirstScene(); });
    SampleScenes::RegisterAll([](const SampleScenes::Entry& scene, eng::GameObject* root) {
        if (!scene.mainScene)
            return;
        if (scene.name == SampleScenes::FirstSceneSet::kSceneName)
            root->AddComponent<BootFlowController>()->openingParent = root->transform();
        else if (scene.name == MainSceneSetController::Data().mainScene)
            root->AddComponent<MainSceneRoot>();
    });
}

// BootController::StartUi is not called in the sample chain: it sets the first scene set's state 0, and the
// sample's first set (SceneOnlyController) has no states, so the call would fail there. A first scene set
// with states calls it once that set is current.
void BootScenes::BuildFirstScene() {
    eng::GameObject* canvas = eng::GameObject::CreateUI("BootCanvas");
    eng::GameObject* cover = eng::GameObject::CreateUI("ScreenCover");
    cover->transform()->SetParent(canvas->transform(), false);
    eng::Image* image = cover->AddComponent<eng::Image>();
    auto* fader = cover->AddComponent<UiFader>();
    fader->graphic = image;

    eng::GameObject* managers = eng::GameObject::Create("Managers");
    managers->AddComponent<PlatformService>();
    managers->AddComponent<AssetLoader>();
    managers->AddComponent<MasterData>();
    managers->AddComponent<MessageTable>();
    managers->AddComponent<EventManager>();
    managers->AddComponent<InputManager>();
    managers->AddComponent<CloudSaveSync>();

    eng::GameObject* sound = eng::GameObject::Create("Sound");
    // Inactive while it is put together, so that the sound engine wakes with its configuration set.
    sound->SetActive(false);
    sound->AddComponent<SoundEngine>()->configurationAsset = SoundConfiguration();
    sound->AddComponent<SoundBankRegistry>();
    sound->AddComponent<SoundManager>();
    sound->SetActive(true);

    ScreenEffect::SetMaterial(eng::Material::Create("ScreenImage"));

    eng::GameObject* boot = eng::GameObject::Create("Boot");
    boot->SetActive(false);
    auto* controller = boot->AddComponent<BootController>();
    controller->keptObjectA = managers;
    controller->keptObjectB = canvas;
    controller->keptObjectC = sound;
    controller->keptObjectD = boot;
    boot->SetActive(true);
}

}  // namespace game
