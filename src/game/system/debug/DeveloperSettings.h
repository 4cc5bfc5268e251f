#pragma once

#include <optional>
#include <string>

namespace game {

// Whether the developer tools (debug overlay and its toggles, debug panels, debug launcher, test event
// runner) may run. They ship in every build; without this switch a stray key chord or swipe would open them
// for players, so they stay off unless a developer turns them on. Main thread only.
class DeveloperSettings {
public:
    static constexpr const char* kEnvironmentVariable = "KESTREL_DEVELOPER_TOOLS";

    // Off until SetEnabled(true).
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    // The environment variable's setting: "1", "true", "yes" or "on" (any case) turn the tools on, "0",
    // "false", "no" or "off" turn them off; unset or anything else gives none.
    static std::optional<bool> ReadEnvironment();
    // The host's own switch (its --developer-tools option), which turns the tools on as the environment
    // setting does; off until set, and reset with the engine.
    static void SetHostSwitch(bool on);
    // Whether start-up turns the tools on: the host's switch, else the environment setting.
    static bool Requested();
    // Reads a setting text as above.
    static std::optional<bool> ParseSetting(const std::string& text);
};

}  // namespace game
