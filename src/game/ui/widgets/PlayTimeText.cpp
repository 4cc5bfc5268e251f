/*
 * Splits a time in seconds into minutes and leftover seconds, formats both alike and writes them
 * to the separate labels and the combined one.
 */
#include "game/ui/widgets/PlayTimeText.h"

#include <fmt/format.h>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"

namespace game {

std::string PlayTimeText::FormatNumber(int value) {
    // Pads to two digits but never cuts: 5 gives "05" and 100 gives "100".
    return fmt::format("{:02d}", value);
}

void PlayTimeText::SetTime(float seconds) {
    // Minutes do not roll over into hours: 3700 s gives 61 minutes and 40 seconds, shown as
    // "61:40".
    const int minutes = static_cast<int>(seconds) / 60;
    const int rest = static_cast<int>(seconds - static_cast<float>(minutes * 60));
    const std::string minutesText = FormatNumber(minutes);
    const std::string restText = FormatNumber(rest);
    UiExtensions::SetTextSafe(minutesLabel.get(), minutesText);
    UiExtensions::SetTextSafe(secondsLabel.get(), restText);
    UiExtensions::SetTextSafe(combinedLabel.get(), minutesText + kSeparator + restText);
}

void PlayTimeText::SetColor(const eng::Color& colour) const {
    UiExtensions::SetColorSafe(minutesLabel.get(), colour);
    UiExtensions::SetColorSafe(separatorLabel.get(), colour);
    UiExtensions::SetColorSafe(secondsLabel.get(), colour);
    UiExtensions::SetColorSafe(combinedLabel.get(), colour);
}

}  // namespace game
