#include "game/app/GallerySetScenes.h"

#include <algorithm>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/gallery/GalleryModeControllers.h"
#include "game/system/gallery/GalleryScreens.h"
#include "game/system/scenes/SceneAssetPreparer.h"
#include "game/system/scenes/SceneSetControllerA.h"

namespace game {

namespace {
eng::GameObject* GalleryChild(eng::GameObject* parent, const std::string& name, bool ui) {
    eng::GameObject* child = ui ? eng::GameObject::CreateUI(name) : eng::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

template <class Controller>
void BuildScreenScene(eng::GameObject* root, const std::string& prefix) {
    auto* controller = root->AddComponent<Controller>();
    eng::GameObject* canvas = GalleryChild(root, prefix + "Canvas", true);
    controller->canvases.emplace_back(canvas->AddComponent<eng::Canvas>());
    controller->screenObject = GalleryChild(canvas, prefix + "Screen", true);
    controller->screenParent = controller->screenObject->transform();
}

void RegisterPrefab(const std::string& name, eng::PrefabCatalog::Builder builder) {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore() || !registry.Contains(RecentAssetCache::kScreenGroup, name))
        return;
    const std::string address = registry.GetAddress(RecentAssetCache::kScreenGroup, name);
    if (!address.empty() && !eng::PrefabCatalog::Contains(address))
        eng::PrefabCatalog::Register(address, std::move(builder));
}
}  // namespace

bool GallerySetScenes::Build(const std::string& sceneName, eng::GameObject* root) {
    const std::vector<std::string>& names = SceneSetControllerA::Data().sceneNames;
    const auto found = std::find(names.begin(), names.end(), sceneName);
    if (found == names.end())
        return false;
    if (found == names.begin()) {
        BuildScreenScene<GalleryGridModeController>(root, "GalleryGrid");
        // The grid scene prepares its backdrop on its own once its three asset groups are in.
        eng::GameObject* canvas =
            root->GetComponent<GalleryGridModeController>()->canvases.front()->gameObject();
        eng::GameObject* parent = GalleryChild(canvas, kPreparedParentName, true);
        auto* preparer = GalleryChild(root, "GalleryGridPreparer", false)->AddComponent<SceneAssetPreparer>();
        preparer->targets = {eng::Ref<eng::GameObject>(parent)};
    } else
        BuildScreenScene<GalleryDetailModeController>(root, "GalleryDetail");
    return true;
}

void GallerySetScenes::BuildGridScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<GalleryGridScreen>();
    screen->caption = GalleryChild(root, "Caption", true)->AddComponent<eng::Text>();
}

void GallerySetScenes::BuildDetailScreen(eng::GameObject* root) {
    auto* screen = root->AddComponent<GalleryDetailScreen>();
    screen->picture = GalleryChild(root, "Picture", true)->AddComponent<eng::Image>();
    screen->caption = GalleryChild(root, "Caption", true)->AddComponent<eng::Text>();
}

void GallerySetScenes::BuildPreparedBackdrop(eng::GameObject* root) {
    GalleryChild(root, "GalleryBackdrop", true);
}

void GallerySetScenes::RegisterPrefabs() {
    RegisterPrefab(RecentAssetCache::kGridScreenName, BuildGridScreen);
    RegisterPrefab(RecentAssetCache::kDetailScreenName, BuildDetailScreen);
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    const std::string name = SceneAssetPreparer::LookUp(SceneAssetPreparer::kInstanceKey);
    if (!registry.HasStore() || !registry.Contains(SceneAssetPreparer::kInstanceGroup, name))
        return;
    const std::string address = registry.GetAddress(SceneAssetPreparer::kInstanceGroup, name);
    if (!address.empty() && !eng::PrefabCatalog::Contains(address))
        eng::PrefabCatalog::Register(address, BuildPreparedBackdrop);
}

}  // namespace game
