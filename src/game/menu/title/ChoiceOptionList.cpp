/*
 * Applies one change to one entry of a popup's option list, with At as the shared bounds check.
 * The functions keep no state: the caller passes the list and the index each time, and the
 * selected index stays with the caller.
 */
#include "game/menu/title/ChoiceOptionList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

ChoiceOption* ChoiceOptionList::At(const Options& options, std::int32_t index) {
    // In a list of three, 2 is the last valid index, while -1 and 3 give null. An unset reference
    // inside the range gives null as well.
    if (index < 0 || static_cast<std::size_t>(index) >= options.size())
        return nullptr;
    return options[static_cast<std::size_t>(index)].get();
}

void ChoiceOptionList::SetLabel(const Options& options, std::int32_t index, const std::string& label) {
    if (ChoiceOption* option = At(options, index))
        UiExtensions::SetTextSafe(option->label.get(), label);
}

void ChoiceOptionList::SetEnabled(const Options& options, std::int32_t index, bool enabled) {
    if (ChoiceOption* option = At(options, index))
        option->enabled = enabled;
}

void ChoiceOptionList::SetPointer(const Options& options, std::int32_t index, bool on) {
    ChoiceOption* option = At(options, index);
    if (option != nullptr && option->clickTarget)
        option->clickTarget->set_interactable(on);
}

void ChoiceOptionList::Highlight(const Options& options, std::int32_t selected) {
    // Clearing all options first means the caller need not know the previous selection; an index
    // such as -1 leaves none highlighted.
    for (const eng::Ref<ChoiceOption>& option : options)
        if (option)
            option->SetHighlighted(false);
    if (ChoiceOption* chosen = At(options, selected))
        chosen->SetHighlighted(true);
}

void ChoiceOptionList::PlaceCursor(MenuCursor* cursor, const Options& options, std::int32_t index) {
    ChoiceOption* option = At(options, index);
    eng::GameObject* anchor = option != nullptr ? option->cursorAnchor.get() : nullptr;
    // Without a live anchor the cursor stays where it was.
    if (cursor == nullptr || !eng::Alive(anchor))
        return;
    cursor->Follow(anchor);
    cursor->AttachTo(anchor, false);
}

}  // namespace game
