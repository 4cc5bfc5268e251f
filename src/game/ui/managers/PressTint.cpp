/*
 * Colours both graphics from a single white-or-grey choice, which depends on the selectable's
 * enabled flag and, in ShowPressed, on the press. The press handlers only run the caller's
 * callbacks and change no colour themselves.
 */
#include "game/ui/managers/PressTint.h"

#include "game/core/UiExtensions.h"

namespace game {

namespace {
const eng::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const eng::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
}  // namespace

void PressTint::AddPressHandlers(std::function<void()> onDown, std::function<void()> onUp) {
    if (!trigger)
        return;
    // Entries are appended, so a second call adds another pair beside the first.
    trigger->triggers.push_back({eng::EventTriggerType::PointerDown, [onDown](const eng::PointerEventData&) {
                                     if (onDown)
                                         onDown();
                                 }});
    trigger->triggers.push_back({eng::EventTriggerType::PointerUp, [onUp](const eng::PointerEventData&) {
                                     if (onUp)
                                         onUp();
                                 }});
}

void PressTint::Tint(bool white) {
    UiExtensions::SetColorSafe(tintA.get(), white ? kWhite : kGrey);
    UiExtensions::SetColorSafe(tintB.get(), white ? kWhite : kGrey);
}

void PressTint::SetUsable(bool on) {
    if (!selectable && !tintA && !tintB)
        return;
    if (selectable)
        selectable->set_enabled(on);
    // The flag is read back from the selectable, so without one the graphics turn grey even when
    // on is true.
    Tint(on && selectable && selectable->enabled());
}

void PressTint::ShowPressed(bool pressed) {
    Tint(!(pressed || !selectable || !selectable->enabled()));
}

}  // namespace game
