#pragma once

#include <cstdint>
#include <optional>

#include "game/core/MonoSingleton.h"

namespace game {

// The window of the event scripts' messages. Main thread only.
class MessageWindow : public MonoSingleton<MessageWindow> {
public:
    static constexpr float kBaseCharInterval = 0.03f;

    // Seconds of the page-end and end delays.
    float endDelay = 0.3f;
    // Seconds per revealed character.
    float charInterval = kBaseCharInterval;

    // Prepares the window; the text speed comes from the player's message-speed option.
    void Initialize();

    // The per-character interval of a message-speed option 0-4 (factors 0.5, 0.75, 1, 1.5, 2); any other
    // value, or no option, reveals at the base speed.
    static float CharIntervalForSpeed(std::optional<std::int32_t> speed);
    // The player's message-speed option; none while no user settings are kept.
    static std::optional<std::int32_t> ReadMessageSpeed();
};

}  // namespace game
