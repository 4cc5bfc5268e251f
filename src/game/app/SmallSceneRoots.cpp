/*
 * Builds the object trees of three small scenes and of the result screen in code: each builder
 * adds its controller or screen component to the root it is given, hangs UI children below and
 * stores them in that component's fields. BuildResultScreen is not called directly here;
 * RegisterPrefabs hands it to the prefab catalog under the address the object registry gives, so
 * the registry needs its store first.
 */
#include "game/app/SmallSceneRoots.h"

#include <string>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/result/ResultScreen.h"
#include "game/system/result/ResultScreenModeController.h"
#include "game/system/scenes/HostedContentController.h"
#include "game/ui/managers/CompactUiSceneRoot.h"

namespace game {

namespace {
// The parent is dereferenced unchecked, so it must not be null.
eng::GameObject* SmallChild(eng::GameObject* parent, const std::string& name, bool ui) {
    eng::GameObject* child = ui ? eng::GameObject::CreateUI(name) : eng::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}
}  // namespace

void SmallSceneRoots::BuildHostedContentScene(eng::GameObject* root) {
    auto* hosted = root->AddComponent<HostedContentController>();
    eng::GameObject* canvas = SmallChild(root, "HostedContentCanvas", true);
    hosted->canvas = canvas->AddComponent<eng::Canvas>();
    hosted->screenObject = SmallChild(canvas, "HostedContentScreen", true);
    // Both parts hang from the screen object, so screenObject has to be assigned before them.
    hosted->firstPartAnchor = SmallChild(hosted->screenObject.get(), "FirstPart", true);
    hosted->secondPartAnchor = SmallChild(hosted->screenObject.get(), "SecondPart", true);
}

void SmallSceneRoots::BuildResultScene(eng::GameObject* root) {
    auto* result = root->AddComponent<ResultScreenModeController>();
    eng::GameObject* canvas = SmallChild(root, "ResultCanvas", true);
    result->canvas = canvas->AddComponent<eng::Canvas>();
    result->screenParent = SmallChild(canvas, "ResultScreenParent", true)->transform();
}

void SmallSceneRoots::BuildCompactUiScene(eng::GameObject* root) {
    auto* compact = root->AddComponent<CompactUiSceneRoot>();
    compact->canvas = SmallChild(root, "CompactUiCanvas", true)->AddComponent<eng::Canvas>();
    compact->secondCanvas = SmallChild(root, "CompactUiCanvasB", true)->AddComponent<eng::Canvas>();
}

void SmallSceneRoots::BuildResultScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<ResultScreen>();
    screen->firstElement = SmallChild(root, "FirstElement", true);
    // The element starts inactive and stays hidden until something activates it.
    screen->firstElement->SetActive(false);
}

void SmallSceneRoots::RegisterPrefabs() {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    const char* group = ResultScreenModeController::kScreenGroup;
    const char* name = ResultScreenModeController::kScreenName;
    // HasStore is tested first, so Contains is asked only once there is a store. Returning here
    // leaves the catalog untouched, and a later call can still register.
    if (!registry.HasStore() || !registry.Contains(group, name))
        return;
    const std::string address = registry.GetAddress(group, name);
    // An address already in the catalog keeps its entry, which makes repeated calls harmless.
    if (!address.empty() && !eng::PrefabCatalog::Contains(address))
        eng::PrefabCatalog::Register(address, BuildResultScreen);
}

}  // namespace game
