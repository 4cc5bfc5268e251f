#pragma once

#include <string>

namespace game {

// The save's thumbnail: the screen manager's capture of the shown screen as Base64 PNG text. Install puts
// it into the save's hooks; a screen that cannot be captured gives the blank thumbnail and one warning.
class FieldThumbnail {
public:
    FieldThumbnail() = delete;

    static std::string Capture();
    static void Install();
};

}  // namespace game
