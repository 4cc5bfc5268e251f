#pragma once

#include <string>

namespace eng {
class Texture2D;
}

namespace game {

// The save's thumbnail: the screen manager's capture of the shown screen as Base64 PNG text, always at the
// save's thumbnail size (the capture of the battle layer, 384 x 216, is scaled down to it, so the slot rows
// can show it). Install puts it into the save's hooks; a screen that cannot be captured gives the blank
// thumbnail and one warning.
class FieldThumbnail {
public:
    FieldThumbnail() = delete;

    static std::string Capture();
    static void Install();
    // A new texture of width x height averaging the picture's pixels over each target pixel (the box each
    // covers); the caller destroys it. A null picture is a NullReferenceException.
    static eng::Texture2D* ScaledTo(const eng::Texture2D* picture, int width, int height);
};

}  // namespace game
