/*
 * Keeps two separate flags, the host's request and the actual enabled state. Requested only
 * reports; the tools turn on when a caller passes a value to SetEnabled.
 */
#include "game/system/debug/DeveloperSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/StaticReset.h"

namespace game {

namespace {
bool& Enabled() {
    static bool enabled = false;
    ENG_REGISTER_STATIC_RESET([] { enabled = false; });
    return enabled;
}
bool& HostSwitch() {
    static bool on = false;
    ENG_REGISTER_STATIC_RESET([] { on = false; });
    return on;
}
}  // namespace

void DeveloperSettings::SetHostSwitch(bool on) {
    HostSwitch() = on;
}

bool DeveloperSettings::Requested() {
    // The host switch wins: once on, the environment is not read, so a setting of "off" cannot
    // cancel it.
    return HostSwitch() || ReadEnvironment().value_or(false);
}

bool DeveloperSettings::IsEnabled() {
    return Enabled();
}

void DeveloperSettings::SetEnabled(bool enabled) {
    Enabled() = enabled;
}

std::optional<bool> DeveloperSettings::ReadEnvironment() {
    const char* value = std::getenv(kEnvironmentVariable);
    if (value == nullptr)
        return std::nullopt;
    return ParseSetting(value);
}

std::optional<bool> DeveloperSettings::ParseSetting(const std::string& text) {
    std::string lower = text;
    // The unsigned char parameter matters, because std::tolower is undefined for negative char
    // values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "1" || lower == "true" || lower == "yes" || lower == "on")
        return true;
    if (lower == "0" || lower == "false" || lower == "no" || lower == "off")
        return false;
    // Spaces are not trimmed, so " on" gives none.
    return std::nullopt;
}

}  // namespace game
