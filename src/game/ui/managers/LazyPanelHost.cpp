/*
 * Makes a panel on demand in two stages: LoadPanelThen starts the group load, and CreatePanelThen
 * builds the panel once the load calls back. panel_ is set only when the panel was made, so a
 * failed attempt leaves it empty and a later request can try again.
 */
#include "game/ui/managers/LazyPanelHost.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/core/UiExtensions.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/managers/DeferredRoutines.h"

namespace game {

void LazyPanelHost::LoadPanelThen(std::function<void()> onReady) {
    if (panel_)
        return;
    if (!AssetLoader::HasInstance()) {
        eng::Debug::LogError(
            fmt::format("LazyPanelHost: the panel of group '{}' cannot load: no asset loader", group));
        return;
    }
    const eng::Ref<LazyPanelHost> self(this);
    const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
    // The routine runs on the loader and can outlast this host, hence the captured reference and
    // its test before the panel is made.
    loader->StartCoroutine(DeferredRoutines::GroupLoadThenRoutine(
        group,
        [self, onReady = std::move(onReady)] {
            if (self)
                self->CreatePanelThen(onReady);
        },
        true));
}

void LazyPanelHost::CreatePanelThen(const std::function<void()>& onReady) {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    const eng::GameObject* prefab =
        AssetLoader::HasInstance() && registry.HasStore() && registry.Contains(group, kPanelName)
            ? AssetLoader::Instance()->GetByName<eng::GameObject>(group, kPanelName)
            : nullptr;
    eng::GameObject* copy =
        prefab != nullptr ? eng::Instantiate(prefab, view ? view->transform() : nullptr, false) : nullptr;
    LazyPanel* made = copy != nullptr ? copy->GetComponent<LazyPanel>() : nullptr;
    if (made == nullptr) {
        eng::Debug::LogError(
            fmt::format("LazyPanelHost: the panel '{}' of group '{}' is not there", kPanelName, group));
        // A copy lacking the LazyPanel component is removed, so a failure leaves no stray object
        // under the view.
        if (copy != nullptr)
            eng::Object::Destroy(copy);
        return;
    }
    // Stored before onReady runs, so the callback can already use panel(). The mode is set after
    // Setup and overrides a value given there.
    panel_ = made;
    panel_->Setup();
    panel_->mode = 0;
    UiExtensions::SetObjectActive(panel_->subObject.get(), false);
    if (onReady)
        onReady();
}

}  // namespace game
