#include "game/app/BootScenes.h"

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/app/BootController.h"
#include "game/app/BootFlowController.h"
#include "game/app/MainSceneRoot.h"
#include "game/core/ScreenEffect.h"
#include "game/data/master/MasterData.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/state/save/CloudSaveSync.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/platform/PlatformService.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/SampleScenes.h"
#include "game/system/sound/SoundBankRegistry.h"
#include "game/system/sound/SoundEngine.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/sound/SoundStartup.h"
#include "game/system/web/WebClient.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/message/MessageWindow.h"

namespace game {

namespace {
// The sound engine's configuration is a reference the first scene holds, so it is read with the scene.
eng::TextAsset* SoundConfiguration() {
    const std::string address = std::string(SoundStartup::kGroup) + "/" + SoundStartup::kConfigurationName;
    return eng::Engine::Current().assets().LoadText(address);
}

eng::GameObject* CreateChild(eng::GameObject* parent, const std::string& name, bool ui) {
    eng::GameObject* child = ui ? eng::GameObject::CreateUI(name) : eng::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// Every camera entry of the game, in entry order; start-up and the scene roots switch them on and off.
void AddCameras(eng::GameObject* managers) {
    eng::GameObject* rig = CreateChild(managers, "Cameras", false);
    // Inactive while it is put together, so that the manager wakes with its cameras set.
    rig->SetActive(false);
    auto* cameras = rig->AddComponent<CameraManager>();
    for (int entry = 0; entry < BootScenes::kCameraCount; ++entry) {
        eng::GameObject* camera = CreateChild(rig, fmt::format("Camera{:02}", entry), false);
        cameras->cameras.emplace_back(camera->AddComponent<eng::Camera>());
    }
    rig->SetActive(true);
}

// The UI roots the first scene set's UI start runs, on the kept canvas.
void AddUiRoots(eng::GameObject* canvas) {
    eng::GameObject* roots = CreateChild(canvas, "UiRoots", true);
    roots->SetActive(false);
    auto* overlay = roots->AddComponent<MenuOverlayController>();
    overlay->overlayObject = CreateChild(roots, "MenuOverlay", true);
    auto* parts = roots->AddComponent<PrefabFactory>();
    parts->PanelLayer = CreateChild(roots, "PanelLayer", true);
    parts->OverlayLayer = CreateChild(roots, "OverlayLayer", true);
    roots->AddComponent<MessageWindow>();
    roots->SetActive(true);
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

void BootScenes::BuildFirstScene() {
    eng::GameObject* canvas = eng::GameObject::CreateUI("BootCanvas");
    eng::GameObject* cover = CreateChild(canvas, "ScreenCover", true);
    eng::Image* image = cover->AddComponent<eng::Image>();
    auto* fader = cover->AddComponent<UiFader>();
    fader->graphic = image;
    AddUiRoots(canvas);

    eng::GameObject* managers = eng::GameObject::Create("Managers");
    managers->AddComponent<PlatformService>();
    managers->AddComponent<AssetLoader>();
    managers->AddComponent<MasterData>();
    managers->AddComponent<MessageTable>();
    managers->AddComponent<EventManager>();
    managers->AddComponent<InputManager>();
    managers->AddComponent<CloudSaveSync>();
    managers->AddComponent<WebClient>();
    AddCameras(managers);

    eng::GameObject* sound = eng::GameObject::Create("Sound");
    // Inactive while it is put together, so that the sound engine wakes with its configuration set.
    sound->SetActive(false);
    sound->AddComponent<SoundEngine>()->configurationAsset = SoundConfiguration();
    sound->AddComponent<SoundBankRegistry>();
    sound->AddComponent<SoundManager>();
    sound->SetActive(true);

    // The full-screen image's material: the screen effect and the screen manager share it.
    eng::Material* screenMaterial = eng::Material::Create("ScreenImage");
    ScreenEffect::SetMaterial(screenMaterial);
    ScreenManager::Instance().SetCompositeMaterial(screenMaterial);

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
