#include "game/ui/message/MessageWindow.h"

#include <array>

namespace game {

void MessageWindow::Initialize() {
    charInterval = CharIntervalForSpeed(ReadMessageSpeed());
}

float MessageWindow::CharIntervalForSpeed(std::optional<std::int32_t> speed) {
    static constexpr std::array<float, 5> kFactors{0.5f, 0.75f, 1.0f, 1.5f, 2.0f};
    float factor = 1.0f;
    if (speed && *speed >= 0 && *speed < static_cast<std::int32_t>(kFactors.size()))
        factor = kFactors[static_cast<std::size_t>(*speed)];
    return kBaseCharInterval / factor;
}

std::optional<std::int32_t> MessageWindow::ReadMessageSpeed() {
    // The user settings arrive with the user-data store; until then every run reads at the base speed.
    return std::nullopt;
}

}  // namespace game
