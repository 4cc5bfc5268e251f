/*
 * Puts the overlay component on the given root and links it to a key guide bar made on a child
 * named "Guide".
 */
#include "game/app/SampleActionPromptPrefab.h"

#include "engine/core/GameObject.h"
#include "game/app/UiChild.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/ui/managers/ActionPromptOverlay.h"

namespace game {

void BuildActionPrompt(eng::GameObject* root) {
    auto* overlay = root->AddComponent<ActionPromptOverlay>();
    overlay->guideBar = UiChild(root, "Guide")->AddComponent<KeyGuideBar>();
}

}  // namespace game
