#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/system/input/MessageRequest.h"
#include "game/ui/widgets/ChoicePopup.h"

namespace game::owned {
class SaveSlotRow;
}  // namespace game::owned

namespace game {

// What the two slot popups (a slot row over two ChoiceOptions: the save screen's question and the title's
// latest-slot prompt) do alike: an option's action run from a copy, a slot message, the option clicks bound,
// the row back to its filled look, the key guide and the sound effect.
class SlotPopupParts {
public:
    using Options = std::vector<eng::Ref<ChoiceOption>>;

    SlotPopupParts() = delete;

    // Runs a copy, since the action may replace the one it was called through; nothing for an empty one.
    static void RunCopy(const std::function<void()>& action);
    // The message at `place`; empty without a message table.
    static std::string Message(std::int32_t place);
    // The quick-save and auto-save slots, which have captions of their own and no number.
    static bool IsSpecialSlot(std::int32_t slot);
    // The slot's caption: the quick-save or the auto-save caption, else the numbered-slot caption.
    static std::string SlotCaption(std::int32_t slot);
    // Each option's click target calls `clicked` with the option's index, its earlier listeners removed.
    static void BindClicks(const Options& options, const std::function<void(std::int32_t)>& clicked);
    // The row cleared and shown as a filled slot; nothing without a row.
    static void ResetRow(owned::SaveSlotRow* row);
    // Select with Left and Right, decide, back.
    static std::vector<MessageRequest> KeyGuide();
    // The sound effect, where a sound manager runs.
    static void PlaySe(std::int32_t id);
};

}  // namespace game
