/*
 * Pairs the opening and closing of a screen with its slide-in panel, using the panel's mode as the
 * marker. Closing works from the inside out: panel, then screen, then the completion, which
 * therefore finds both already hidden.
 */
#include "game/menu/items/SlidePanelClosure.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/SlideInPanel.h"

namespace game::items {

SlidePanelClosure::SlidePanelClosure(eng::Component* owner, SlideInPanel* panel,
                                     std::function<void()> completion)
    : owner_(owner), panel_(panel), completion_(std::move(completion)) {}

// Only the mode changes here; showing the panel and the screen is left to the caller.
void SlidePanelClosure::Open() {
    if (panel_)
        panel_->mode = 1;
}

void SlidePanelClosure::Close() {
    if (panel_) {
        UiExtensions::SetObjectActive(panel_->gameObject(), false);
        panel_->mode = 0;
    }
    if (owner_)
        UiExtensions::SetObjectActive(owner_->gameObject(), false);
    // The completion may destroy this closure's owner, so it runs from a copy.
    const std::function<void()> completion = completion_;
    if (completion)
        completion();
}

}  // namespace game::items
