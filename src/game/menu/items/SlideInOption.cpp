/*
 * Fills one option row and wires its button to the owner's callback, and tells the instantiation
 * code how to copy such a row. Each SetUp call adds another listener, so it is meant to run once
 * per row.
 */
#include "game/menu/items/SlideInOption.h"

#include <utility>

#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"

namespace game::items {

void SlideInOption::SetUp(std::int32_t rowKind, const std::string& text,
                          std::function<void(std::int32_t)> onChosen) {
    kind = rowKind;
    UiExtensions::SetTextSafe(label.get(), text);
    if (!button)
        return;
    // The listener holds a checked reference, so a click after the row is destroyed does nothing.
    eng::Ref<SlideInOption> self(this);
    button->onClick.AddListener([self, chosen = std::move(onChosen)] {
        if (chosen && self)
            chosen(self->kind);
    });
}

void SlideInOption::RegisterCopier() {
    // The static local runs its initialiser on the first call alone, so callers may repeat this
    // before every copy.
    static const bool registered = [] {
        eng::ComponentCopiers::RegisterParts<SlideInOption>(
            [](const SlideInOption& original, SlideInOption& copy) { copy.kind = original.kind; },
            &SlideInOption::button, &SlideInOption::label);
        return true;
    }();
    (void)registered;
}

}  // namespace game::items
