/*
 * Turns typed text into a bounded number. Show stores the callback and activates the panel; the
 * button that Setup binds leads to Confirm, which stores the parsed value and hides the panel
 * again.
 */
#include "game/ui/debug/DebugNumberPanel.h"

#include <charconv>

#include "game/core/UiExtensions.h"
#include "game/data/master/GameConstants.h"

namespace game {

void DebugNumberPanel::Setup() {
    if (confirmButton) {
        confirmButton->onClick.AddListener([this] { Confirm(); });
    }
}

void DebugNumberPanel::Show(std::function<void()> confirmed) {
    onConfirmed = std::move(confirmed);
    UiExtensions::SetComponentActive(this, true);
}

void DebugNumberPanel::Hide() {
    UiExtensions::SetComponentActive(this, false);
}

void DebugNumberPanel::Confirm() {
    if (onConfirmed) {
        onConfirmed();
    }
    value_ = ParseValue(numberText ? numberText->text() : std::string(), GameConstants::GetInt(kMaxKey));
    Hide();
}

std::int32_t DebugNumberPanel::ParseValue(const std::string& text, std::int32_t max) {
    std::int32_t parsed = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, parsed);
    // The whole text has to be a number: with a maximum of 99, "12a" and empty text give 0, "150"
    // gives 99 and "-5" gives 1.
    if (error != std::errc() || last != end) {
        parsed = 0;
    }
    if (parsed < 0) {
        return 1;
    }
    return parsed > max ? max : parsed;
}

}  // namespace game
