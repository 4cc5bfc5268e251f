/*
 * Grows and empties the list of scene toggles by copying one prefab, for the page to read.
 */
#include "game/ui/debug/VisibilityDebugView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/core/UiExtensions.h"
#include "game/ui/debug/DebugPrefabCopies.h"

namespace game {

DebugToggle* VisibilityDebugView::AddSceneToggle(const std::string& label,
                                                 std::function<void(bool)> onChanged) {
    if (!sceneTogglePrefab)
        return nullptr;
    RegisterDebugPrefabCopiers();
    eng::GameObject* copy = eng::Instantiate(sceneTogglePrefab->gameObject(), sceneToggleParent.get());
    auto* toggle = copy->GetComponent<DebugToggle>();
    if (toggle == nullptr)
        return nullptr;
    // The label doubles as the lookup key: the page compares this text with the scene keys, so it
    // must equal the key exactly.
    UiExtensions::SetTextSafe(toggle->label.get(), label);
    toggle->SetOnChanged(std::move(onChanged));
    sceneToggles.emplace_back(toggle);
    return toggle;
}

void VisibilityDebugView::ClearSceneToggles() {
    // Toggles placed by the prefab share this list and are destroyed along with the added ones.
    for (const eng::Ref<DebugToggle>& toggle : sceneToggles)
        if (toggle)
            eng::Object::Destroy(toggle->gameObject());
    sceneToggles.clear();
}

}  // namespace game
