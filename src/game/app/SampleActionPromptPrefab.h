#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The action prompt overlay (`ui_popup_panels` / `action_prompt`): the overlay and its key guide; no prompt
// element (the sample's key configuration has none to lend it, and the overlay skips a missing one).
void BuildActionPrompt(eng::GameObject* root);

}  // namespace game
