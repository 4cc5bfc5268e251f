#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/InputScript.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/PadConfig.h"
#include "support/EngineTest.h"

namespace input_test {

// The input objects as the game makes them (action set, pad configuration, input manager); the pad
// configuration sets itself up when it starts, a frame later, and the default bindings come after that.
struct InputObjects {
    game::PadConfig* pad = nullptr;
    game::InputManager* manager = nullptr;
};
inline InputObjects CreateInputObjects() {
    eng::GameObject* go = eng::GameObject::Create("Input");
    auto* set = go->AddComponent<eng::InputActionSet>();
    game::PadConfig::AddDefaultActions(*set);
    InputObjects made;
    made.pad = go->AddComponent<game::PadConfig>();
    made.pad->inputActions = set;
    made.manager = go->AddComponent<game::InputManager>();
    return made;
}

}  // namespace input_test

// An engine with the input manager and the pad configuration set up as the game starts them, the default
// bindings installed (controller family 1), and the input script at hand.
class InputFixture : public EngineTest {
protected:
    InputFixture() {
        const input_test::InputObjects made = input_test::CreateInputObjects();
        pad = made.pad;
        manager = made.manager;
        Frames(1);  // the pad configuration sets itself up when it starts
        game::KeyBindingSetup::ResetToDefaults();
        script = &eng::InputScript::Current();
    }

    // The number of the frame the next Frames(1) runs.
    static std::int64_t Next() { return eng::Time::frameCount() + 1; }

    game::InputManager* manager = nullptr;
    game::PadConfig* pad = nullptr;
    eng::InputScript* script = nullptr;
};
