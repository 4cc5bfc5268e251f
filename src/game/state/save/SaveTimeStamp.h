#pragma once

#include <optional>
#include <string>

#include "engine/platform/DateTime.h"

namespace game {

// The time stamp text of a save slot. Slots are compared by it to find the newest save, so it is written
// in one fixed form on every machine: ISO 8601 local time to the second, "2024-03-05T14:07:09". Older
// files carry the general date-and-time form of a US-English system, "3/5/2024 2:07:09 PM"; they still
// read, so such a slot can still be the newest.
class SaveTimeStamp {
public:
    SaveTimeStamp() = delete;

    static std::string Format(const eng::DateTime& time);
    // The date-time of either form; none for any other text or an impossible date.
    static std::optional<eng::DateTime> Parse(const std::string& text);
};

}  // namespace game
