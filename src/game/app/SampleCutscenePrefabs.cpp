#include "game/app/SampleCutscenePrefabs.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/core/log/Log.h"
#include "game/event/visual/CutsceneHost.h"
#include "game/event/visual/CutsceneScreen.h"
#include "game/event/visual/CutsceneStageFile.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game {

namespace {

eng::GameObject* CutscenePart(eng::GameObject* parent, const char* name) {
    eng::GameObject* made = eng::GameObject::CreateUI(name);
    made->transform()->SetParent(parent->transform(), false);
    return made;
}

}  // namespace

void SampleCutscenePrefabs::BuildScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<CutsceneScreen>();
    screen->screenCamera = root->AddComponent<eng::Camera>();
    screen->canvasScaler = root->AddComponent<eng::CanvasScaler>();
    screen->canvasScaler->referenceResolution = {1920.0f, 1080.0f};
    const auto picture = [root](const char* name) {
        eng::GameObject* child = CutscenePart(root, name);
        child->GetComponent<eng::RectTransform>()->set_sizeDelta({1920.0f, 1080.0f});
        return child;
    };
    screen->backdrop = picture("Backdrop")->AddComponent<eng::Image>();
    screen->liveImage = picture("Live")->AddComponent<eng::RawImage>();
    screen->snapshotImage = picture("Snapshot")->AddComponent<eng::RawImage>();
}

void SampleCutscenePrefabs::BuildGuide(eng::GameObject* root) {
    eng::GameObject* holder = CutscenePart(root, CutsceneHost::kGuideHolderName);
    holder->AddComponent<KeyGuideEntry>();
    holder->AddComponent<eng::CanvasGroup>();
    holder->AddComponent<eng::Animator>();
    CutscenePart(holder, "Keys");
    CutscenePart(CutscenePart(holder, "Body"), CutsceneHost::kGuideTextName)
        ->GetComponent<eng::RectTransform>()
        ->set_sizeDelta({240.0f, 48.0f});
    CutscenePart(CutscenePart(root, "IconFrame"), "Icon")->AddComponent<eng::Image>();
    CutscenePart(root, CutsceneHost::kGuideMarkerName)->SetActive(false);
}

void SampleCutscenePrefabs::Register() {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore())
        return;
    const eng::AssetStore& store = eng::Engine::Current().assets();
    for (const std::string group : CutsceneHost::kGroupNames) {
        if (!registry.HasGroup(group))
            continue;
        for (const std::string& name : registry.GetAllInGroup(group)) {
            const std::string address = registry.GetAddress(group, name);
            if (address.empty() || eng::PrefabCatalog::Contains(address))
                continue;
            if (name == CutsceneHost::kScreenName) {
                eng::PrefabCatalog::Register(address, BuildScreen);
                continue;
            }
            if (name == CutsceneHost::kGuideName) {
                eng::PrefabCatalog::Register(address, BuildGuide);
                continue;
            }
            try {
                CutsceneStageFile::Register(store, address);
            } catch (const eng::Exception& error) {
                Log::Instance().Write(LogLevel::General, std::string("Cut-scene stages: ") + error.what());
            }
        }
    }
}

}  // namespace game
