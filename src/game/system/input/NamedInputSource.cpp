/*
 * Keeps a list of named analogue inputs and turns their raw values into pressed, held and released
 * answers per direction. RegisterDefaults fills the list for the current platform, Feed advances
 * an entry's state, and the three queries only read what the last Feed left. States advance per
 * Feed call and not by time, so "this frame" holds only if each input is fed once a frame.
 */
#include "game/system/input/NamedInputSource.h"

#include <algorithm>

#include "game/system/input/PlatformInfo.h"

namespace game {

namespace {

constexpr const char* kTriggerLeft = "TriggerLeft";
constexpr const char* kTriggerRight = "TriggerRight";
constexpr const char* kRightStickX = "RightStickX";
constexpr const char* kTrackpadY = "TrackpadY";
constexpr const char* kRightStickY = "RightStickY";
constexpr const char* kLeftStickX = "LeftStickX";
constexpr const char* kTouchpadX = "TouchpadX";
constexpr const char* kTouchpadY = "TouchpadY";
constexpr const char* kTouchpadPress = "TouchpadPress";
constexpr const char* kTilt = "Tilt";

}  // namespace

std::vector<std::string> NamedInputSource::DefaultNames(int family) {
    switch (family) {
        case 1:
            return {kTriggerLeft, kTriggerRight, kRightStickX, kRightStickY, kLeftStickX};
        case 2:
            return {kTriggerLeft, kTriggerRight, kRightStickX, kTouchpadX, kTouchpadY, kTouchpadPress, kTilt};
        case 3:
            return {kTriggerLeft, kTriggerRight, kRightStickX, kTrackpadY, kRightStickY, kLeftStickX};
        default:
            return {};
    }
}

// The pointer refers into the vector, so it must not be kept across a Register, Unregister or
// Clear.
const NamedInput* NamedInputSource::Find(std::string_view name) const {
    for (const NamedInput& e : entries_)
        if (e.name == name)
            return &e;
    return nullptr;
}

// A name already present keeps its value and press state; a new one starts idle.
void NamedInputSource::Register(std::string_view name) {
    if (Find(name) == nullptr)
        entries_.push_back(NamedInput{std::string(name)});
}

void NamedInputSource::Unregister(std::string_view name) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [name](const NamedInput& e) { return e.name == name; });
    if (it != entries_.end())
        entries_.erase(it);
}

void NamedInputSource::RegisterDefaults() {
    // Clearing first also drops names registered by hand and any press in progress.
    Clear();
    for (const std::string& name : DefaultNames(PlatformInfo::GetPlatformValue()))
        Register(name);
}

// A value of exactly zero matches neither direction.
bool NamedInputSource::IsInDirection(int direction, float value) {
    if (direction == kPositive)
        return value > 0.0f;
    if (direction == kNegative)
        return value < 0.0f;
    return false;
}

bool NamedInputSource::IsDown(std::string_view name, int direction) const {
    for (const NamedInput& e : entries_)
        if (e.name == name && e.state == 1 && IsInDirection(direction, e.value))
            return true;
    return false;
}

bool NamedInputSource::IsHeld(std::string_view name, int direction) const {
    // Any state but idle counts, so held is also true on the frames of the press and of the
    // release.
    for (const NamedInput& e : entries_)
        if (e.name == name && e.state != 0 && IsInDirection(direction, e.value))
            return true;
    return false;
}

bool NamedInputSource::IsUp(std::string_view name, int direction) const {
    for (const NamedInput& e : entries_)
        if (e.name == name && e.state == 3 && IsInDirection(direction, e.value))
            return true;
    return false;
}

void NamedInputSource::Feed(std::string_view name, float value) {
    for (NamedInput& e : entries_) {
        if (e.name != name)
            continue;
        // Both flags are false at exactly 0.5 or -0.5, which lets a hold persist there. Feeding
        // 0.75, 0.75, 0.5, 0.25 and 0 to an idle entry gives the states 1, 2, 2, 3 and 0.
        const bool beyond = value > 0.5f || value < -0.5f;
        const bool inside = value > -0.5f && value < 0.5f;
        switch (e.state) {
            case 0:
                e.state = beyond ? 1 : 0;
                break;
            case 1:
                e.state = beyond ? 2 : 3;
                break;
            case 2:
                e.state = inside ? 3 : 2;
                break;
            // A released entry lasts for one feed: it goes idle, or straight into a new press if
            // the value is beyond the threshold again.
            default:
                e.state = beyond ? 1 : 0;
                break;
        }
        // A release keeps the direction of the press it ends, so that "released" answers for that direction.
        if (e.state != 3)
            e.value = value;
        return;
    }
}

}  // namespace game
