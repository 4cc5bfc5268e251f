/*
 * Forwards resets and text to the line's label pair, and does nothing without one.
 */
#include "game/ui/widgets/HelpLine.h"

#include "game/ui/widgets/IconLabelView.h"

namespace game {

void HelpLine::Reset() {
    if (labels)
        labels->Clear();
}

void HelpLine::SetText(const std::string& text) {
    if (labels)
        labels->SetText(text);
}

}  // namespace game
