#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/PadConfig.h"
#include "support/UiObjects.h"

namespace member_menu_test {

// A component whose sounds a test reads instead of the sound manager's.
template <class Base>
class Recording : public Base {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

using testing_support::Child;
inline eng::Text* Label(eng::GameObject* parent, const char* name) {
    return Child(parent, name)->AddComponent<eng::Text>();
}

}  // namespace member_menu_test

// The entry panels' data (the sample party, Ada and Dorn in the formation) with the input services: keys are
// tapped after a frame without them, so taps in a row are each a fresh press. Default keys: Return decides,
// Backspace cancels, Q is the fourth action, W/S/A/D the directions, 2 and 3 the member keys.
class MemberMenuFixture : public EntryPanelFixture {
protected:
    void SetUp() override {
        EntryPanelFixture::SetUp();
        eng::GameObject* input = eng::GameObject::Create("Input");
        auto* set = input->AddComponent<eng::InputActionSet>();
        game::PadConfig::AddDefaultActions(*set);
        input->AddComponent<game::PadConfig>()->inputActions = set;
        input->AddComponent<game::InputManager>();
        Frames(1);
        game::KeyBindingSetup::ResetToDefaults();
        script = &eng::InputScript::Current();
    }

    static std::int64_t Next() { return eng::Time::frameCount() + 1; }
    // One frame, then the step the test drives.
    void Step(const std::function<void()>& update, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            update();
        }
    }
    void Tap(const std::function<void()>& update, eng::KeyCode key) {
        Step(update);
        script->Tap(key, Next());
        Step(update);
    }
    // The key held from the next frame for the number of frames, the step run on each.
    void Hold(const std::function<void()>& update, eng::KeyCode key, int frames) {
        Step(update);
        script->Hold(key, Next(), Next() + frames - 1);
        Step(update, frames);
    }

    // The learn value an entry must reach to be complete.
    static void LimitTo(std::int32_t limit) {
        game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookH,
                                                 std::make_shared<party_test::LearnLimit>(limit));
    }

    eng::InputScript* script = nullptr;
};
