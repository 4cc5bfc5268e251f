#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/OverlayPanel.h"

namespace game {

// The key-driven question box: a caption, a message line and two options with a cursor. Its owner creates it
// through the prefab factory, fills it, opens it (ShowAndLock), steps it once a frame (Tick: up and down move
// the cursor, decide runs the option under it, cancel runs the second) and closes it (HideAndDestroy) from
// the options' actions. So far what the save dialog needs. Main thread only.
class ChoicePopup : public OverlayPanel {
public:
    using Action = std::function<void()>;

    // Prefab settings.
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::Text> message;
    eng::Ref<eng::Text> firstOption;
    eng::Ref<eng::Text> secondOption;

    std::int32_t cursor() const { return cursor_; }

    // The empty text hides the message line; any other shows it.
    void SetMessage(const std::string& text);
    void SetFirstOption(const std::string& label, Action action);
    void SetSecondOption(const std::string& label, Action action);
    // Puts the cursor on option 0 or 1 (others are clamped).
    void SetCursor(std::int32_t index);
    // Runs the action of the option under the cursor.
    void Decide();
    // The per-frame input its owner runs (other screens' Update): nothing while it is not shown.
    void Tick();

    std::string TypeName() const override { return "ChoicePopup"; }

private:
    Action firstAction_;
    Action secondAction_;
    std::int32_t cursor_ = 0;
};

}  // namespace game
