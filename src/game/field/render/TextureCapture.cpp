/*
 * Records capture and draw requests in two separate lists, in call order, until Reset empties
 * both.
 */
#include "game/field/render/TextureCapture.h"

namespace game {

bool TextureCapture::CaptureObject(eng::Object* object, bool secondMode) {
    if (object == nullptr)
        return false;
    // The null second object marks a capture of a single object.
    captures_.push_back(Capture{object, nullptr, secondMode});
    return true;
}

bool TextureCapture::CaptureArea(eng::Object* start, eng::Object* end, bool secondMode) {
    if (start == nullptr || end == nullptr)
        return false;
    captures_.push_back(Capture{start, end, secondMode});
    return true;
}

// Unlike the captures, a drawing is stored whatever its object is, null included.
void TextureCapture::Draw(eng::Object* object, float x, float y, std::int32_t count, bool secondMode,
                          eng::Object* extra) {
    drawings_.push_back(Drawing{object, x, y, count, secondMode, extra});
}

void TextureCapture::Reset() {
    captures_.clear();
    drawings_.clear();
}

}  // namespace game
