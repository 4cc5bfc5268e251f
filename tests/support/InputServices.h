#pragma once

#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/InputScript.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/PadConfig.h"

namespace testing_support {

// The game's input services on an object of their own (the pad's default actions, the pad configuration and
// the input manager), a frame run so that they wake, and the default key bindings; answers the script that
// presses keys.
inline eng::InputScript* StartInputServices(eng::EngineHost& host) {
    eng::GameObject* input = eng::GameObject::Create("Input");
    auto* set = input->AddComponent<eng::InputActionSet>();
    game::PadConfig::AddDefaultActions(*set);
    input->AddComponent<game::PadConfig>()->inputActions = set;
    input->AddComponent<game::InputManager>();
    host.RunFrames(1);
    game::KeyBindingSetup::ResetToDefaults();
    return &eng::InputScript::Current();
}

}  // namespace testing_support
