/*
 * Tells ComponentCopiers how to copy the debug row components. Most types are described by
 * pointers to the members that refer to their parts; Toggle and InputField instead get functions
 * that carry over their state by hand. The registration has to happen before rows are copied.
 */
#include "game/ui/debug/DebugPrefabCopies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/debug/DebugChoiceMenu.h"
#include "game/ui/debug/DebugDropdown.h"
#include "game/ui/debug/DebugParamRow.h"
#include "game/ui/debug/DebugToggle.h"
#include "game/ui/debug/FlagRow.h"
#include "game/ui/debug/MessageKeyRow.h"
#include "game/ui/debug/MessageKeyRowView.h"
#include "game/ui/widgets/FontApplier.h"

namespace game {

void RegisterDebugPrefabCopiers() {
    // The initializer of a function-local static runs on the first call only, so several users can
    // each call this function without registering the copiers twice. The bool exists just to
    // trigger that run.
    static const bool registered = [] {
        using eng::ComponentCopiers;
        // The listed members are references that must lead into the copied row and not back to the
        // original. A new part reference on one of these row types needs an entry here too.
        ComponentCopiers::RegisterParts<DebugDropdownItem>({}, &DebugDropdownItem::label);
        ComponentCopiers::RegisterParts<DebugDataRow>({}, &DebugDataRow::text);
        ComponentCopiers::RegisterParts<DebugUnitRow>({}, &DebugUnitRow::title, &DebugUnitRow::firstPair,
                                                      &DebugUnitRow::secondPair);
        // onChanged is not among the listed parts, so whoever copies a row sets the callback on
        // the copy, and calls RegisterButtons there for its clicks.
        ComponentCopiers::RegisterParts<DebugParamRow>(
            {}, &DebugParamRow::nameText, &DebugParamRow::firstValueText, &DebugParamRow::secondValueText,
            &DebugParamRow::input, &DebugParamRow::firstButton, &DebugParamRow::secondButton);
        // The flag rows: a toggle copies its state silently (no listener is bound before the copy wakes).
        ComponentCopiers::Register<eng::Toggle>([](const eng::Toggle& original, eng::Toggle& copy) {
            copy.SetIsOnWithoutNotify(original.isOn());
            copy.set_interactable(original.interactable());
            copy.set_enabled(original.enabled());
        });
        ComponentCopiers::RegisterParts<DebugToggle>({}, &DebugToggle::toggle, &DebugToggle::label,
                                                     &DebugToggle::target);
        ComponentCopiers::RegisterParts<FlagRow>({}, &FlagRow::label, &FlagRow::toggles);
        ComponentCopiers::RegisterParts<MessageKeyRow>({}, &MessageKeyRow::rowView,
                                                       &MessageKeyRow::fontAdapter);
        ComponentCopiers::RegisterParts<MessageKeyRowView>(
            {}, &MessageKeyRowView::root, &MessageKeyRowView::button, &MessageKeyRowView::label,
            &MessageKeyRowView::selectionTarget);
        // The editor rows' input: the copy starts with the original's text, not being edited.
        ComponentCopiers::Register<eng::InputField>(
            [](const eng::InputField& original, eng::InputField& copy) {
                // Only the text and the enabled flag are carried over by this function; a listener
                // such as the one DebugTextRelay adds has to be bound to the copy separately.
                copy.set_text(original.text());
                copy.set_enabled(original.enabled());
            });
        return true;
    }();
    // Counts as a use of the variable, which could otherwise draw an unused-variable warning.
    static_cast<void>(registered);
}

}  // namespace game
