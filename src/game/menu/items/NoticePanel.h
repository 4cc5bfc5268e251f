#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace eng {
class Button;
}

namespace game {
class NoticeCaption;
}

namespace game::items {

class NoticeContentSelector;

// A small notice: a fixed caption, one of three content parts and two buttons that both run the one action
// the caller gives with Show. It follows a requested state (0 shown, 1 the caller's) in its per-frame update.
// Every part is optional. Main thread only. (The field HUD's one-line notice is game::NoticePanel.)
class NoticePanel : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr std::int32_t kShown = 0;
    static constexpr std::int32_t kSecond = 1;

    // Prefab settings.
    eng::Ref<eng::Button> captionButton;
    eng::Ref<NoticeCaption> caption;
    eng::Ref<NoticeContentSelector> content;
    eng::Ref<eng::Button> secondButton;

    // The caption refreshed, the states built, the first content part chosen, and each button's run-time
    // listeners replaced by one that runs the stored action.
    void Setup();
    // Stores the action, shows the panel, shows content part `kind` (0-2; any other kind leaves the parts as
    // they were) and enters state 0.
    void Show(Action action, std::int32_t kind);
    // Forgets the action and hides the panel.
    void Hide();
    void BuildStates();
    // The state machine's update, then the requested state when it differs (or there is none).
    void Update() override;

    bool open() const { return open_; }
    void set_open(bool open) { open_ = open; }
    void RequestState(std::int32_t state) { requested_ = state; }
    // -1 before the states are built.
    std::int32_t CurrentState() const;

    std::string TypeName() const override { return "items::NoticePanel"; }

private:
    void RunAction() const;

    bool open_ = false;
    std::unique_ptr<StateMachine<std::int32_t>> states_;
    std::int32_t requested_ = kShown;
    Action action_;
};

}  // namespace game::items
