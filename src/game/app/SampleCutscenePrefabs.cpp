/*
 * Builds the cut-scene screen and its key guide in code and registers them with the title sequence
 * effect and the stage files. Register takes the title sequence from its own registry place, then
 * walks the groups CutsceneHost names and sorts their entries by name: the screen and the guide
 * get builders, two prompt sprites are passed over, and the rest are treated as stage files. The
 * object names in BuildGuide come from CutsceneHost's constants, so builder and host agree on
 * them.
 */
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
#include "game/app/UiChild.h"
#include "game/core/log/Log.h"
#include "game/event/visual/CutsceneHost.h"
#include "game/event/visual/CutsceneScreen.h"
#include "game/event/visual/CutsceneStageFile.h"
#include "game/event/visual/TitleSequenceEffect.h"
#include "game/event/visual/TitleSequenceLauncher.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game {

namespace {}  // namespace

// The camera and the canvas scaler sit on the root beside the screen component; the three pictures
// are children of it.
void SampleCutscenePrefabs::BuildScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<CutsceneScreen>();
    screen->screenCamera = root->AddComponent<eng::Camera>();
    screen->canvasScaler = root->AddComponent<eng::CanvasScaler>();
    screen->canvasScaler->referenceResolution = {1920.0f, 1080.0f};
    // Makes a child of 1920 by 1080, the same as the scaler's reference resolution, so that a
    // picture fills the reference screen. The two sizes should change together.
    const auto picture = [root](const char* name) {
        eng::GameObject* child = UiChild(root, name);
        child->GetComponent<eng::RectTransform>()->set_sizeDelta({1920.0f, 1080.0f});
        return child;
    };
    // The backdrop is a plain image, while the live and snapshot pictures are raw images, matching
    // the types of the screen's members.
    screen->backdrop = picture("Backdrop")->AddComponent<eng::Image>();
    screen->liveImage = picture("Live")->AddComponent<eng::RawImage>();
    screen->snapshotImage = picture("Snapshot")->AddComponent<eng::RawImage>();
}

// The builder keeps no references to the parts it makes, so their names and nesting are the only
// way to reach them. Renaming or moving a child here breaks any lookup by path.
void SampleCutscenePrefabs::BuildGuide(eng::GameObject* root) {
    eng::GameObject* holder = UiChild(root, CutsceneHost::kGuideHolderName);
    holder->AddComponent<KeyGuideEntry>();
    holder->AddComponent<eng::CanvasGroup>();
    holder->AddComponent<eng::Animator>();
    UiChild(holder, "Keys");
    // The text object receives only a size here, 240 by 48, and no text component. The chained
    // call relies on UiChild giving its objects a RectTransform.
    UiChild(UiChild(holder, "Body"), CutsceneHost::kGuideTextName)
        ->GetComponent<eng::RectTransform>()
        ->set_sizeDelta({240.0f, 48.0f});
    UiChild(UiChild(root, "IconFrame"), "Icon")->AddComponent<eng::Image>();
    // The marker starts inactive, while the rest of the guide is left active.
    UiChild(root, CutsceneHost::kGuideMarkerName)->SetActive(false);
}

void SampleCutscenePrefabs::Register() {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore())
        return;
    if (registry.Contains(TitleSequenceLauncher::kGroup, TitleSequenceLauncher::kName)) {
        const std::string address =
            registry.GetAddress(TitleSequenceLauncher::kGroup, TitleSequenceLauncher::kName);
        if (!address.empty() && !eng::PrefabCatalog::Contains(address))
            eng::PrefabCatalog::Register(address, TitleSequenceEffect::BuildPrefab);
    }
    const eng::AssetStore& store = eng::Engine::Current().assets();
    for (const std::string group : CutsceneHost::kGroupNames) {
        // A group the registry lacks is skipped before its names are asked for, and the other
        // groups are still handled.
        if (!registry.HasGroup(group))
            continue;
        for (const std::string& name : registry.GetAllInGroup(group)) {
            const std::string address = registry.GetAddress(group, name);
            // This test comes before the sorting by name, so an address that already has a prefab,
            // including the title sequence registered above, is left alone.
            if (address.empty() || eng::PrefabCatalog::Contains(address))
                continue;
            // The special names must be handled before the stage branch at the end, which takes
            // whatever name reaches it for a stage file.
            if (name == CutsceneHost::kScreenName) {
                eng::PrefabCatalog::Register(address, BuildScreen);
                continue;
            }
            if (name == CutsceneHost::kGuideName) {
                eng::PrefabCatalog::Register(address, BuildGuide);
                continue;
            }
            // The button prompts' sprites are engine sprites of their own files, no stage.
            if (name == CutsceneHost::kPromptSpriteA || name == CutsceneHost::kPromptSpriteC)
                continue;
            // The handler stands inside the loop so that one stage file that fails with an engine
            // exception is logged and the remaining names are still registered.
            try {
                CutsceneStageFile::Register(store, address);
            } catch (const eng::Exception& error) {
                Log::Instance().Write(LogLevel::General, std::string("Cut-scene stages: ") + error.what());
            }
        }
    }
}

}  // namespace game
