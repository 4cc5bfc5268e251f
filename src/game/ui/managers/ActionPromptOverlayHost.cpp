/*
 * Brings the prompt overlay into being once and relays requests to it. Start launches the load,
 * which waits frame by frame for the asset services, then for the prefab, and stores the overlay
 * only when the copy really has one. Until then, and once the overlay is destroyed, Open, Close
 * and Update do nothing and IsOpen is false, so callers need no check of their own.
 */
#include "game/ui/managers/ActionPromptOverlayHost.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/managers/ActionPromptOverlay.h"
#include "game/ui/managers/PopupPrefabLoad.h"

namespace game {

void ActionPromptOverlayHost::Start() {
    StartCoroutine(LoadRoutine());
}

eng::Routine ActionPromptOverlayHost::LoadRoutine() {
    // Start-up makes the host before it reads the object registry and starts the asset loader.
    while (!ObjectRegistry::Instance().HasStore() || !AssetLoader::HasInstance())
        co_yield nullptr;
    // Shared between this routine and the awaited load, which reports its success through it.
    auto ok = std::make_shared<bool>(false);
    co_yield PopupPrefabLoad::Await(TypeName(), kGroup, kPanelName, ok);
    if (!*ok)
        co_return;
    eng::GameObject* made =
        PopupPrefabLoad::Instantiate(TypeName(), kGroup, kPanelName, parent ? parent.get() : gameObject());
    ActionPromptOverlay* found = made != nullptr ? made->GetComponent<ActionPromptOverlay>() : nullptr;
    if (found == nullptr) {
        // This message is for a copy that was made but lacks the component; a null copy just ends
        // the routine here.
        if (made != nullptr)
            PopupPrefabLoad::ReportFailure(TypeName(), kGroup, kPanelName, "has no action prompt overlay");
        co_return;
    }
    overlay_ = found;
    found->Initialize();
    // Close must follow Initialize, which builds the states: it hides the overlay and requests
    // state 2, so the first Tick moves there.
    found->Close();
}

void ActionPromptOverlayHost::Update() {
    if (ActionPromptOverlay* shown = overlay_.get(); eng::Alive(shown))
        shown->Tick();
}

void ActionPromptOverlayHost::Open(std::function<void()> onInput, std::int32_t action) {
    if (ActionPromptOverlay* shown = overlay_.get(); eng::Alive(shown))
        shown->Open(std::move(onInput), action);
}

void ActionPromptOverlayHost::Close() {
    if (ActionPromptOverlay* shown = overlay_.get(); eng::Alive(shown))
        shown->Close();
}

bool ActionPromptOverlayHost::IsOpen() const {
    const ActionPromptOverlay* shown = overlay_.get();
    return eng::Alive(shown) && shown->busy();
}

}  // namespace game
