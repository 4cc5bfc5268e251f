#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Object.h"

namespace game {

// The field camera's capture of map objects into its view texture: what was captured (an object, or an
// area between two objects) and drawn where, each in the first or the second drawing mode, until a reset.
// The least form keeps the requests; the pixels come with the capture's drawing. Main thread only.
class TextureCapture {
public:
    struct Capture {
        eng::Ref<eng::Object> object;
        eng::Ref<eng::Object> areaEnd;  // set for an area capture
        bool secondMode = false;
    };
    struct Drawing {
        eng::Ref<eng::Object> object;
        float x = 0.0f;
        float y = 0.0f;
        std::int32_t count = 0;
        bool secondMode = false;
        eng::Ref<eng::Object> extra;
    };

    // Each answers whether it was taken (false for no object).
    bool CaptureObject(eng::Object* object, bool secondMode);
    bool CaptureArea(eng::Object* start, eng::Object* end, bool secondMode);
    void Draw(eng::Object* object, float x, float y, std::int32_t count, bool secondMode, eng::Object* extra);
    void Reset();

    const std::vector<Capture>& GetCaptures() const { return captures_; }
    const std::vector<Drawing>& GetDrawings() const { return drawings_; }

private:
    std::vector<Capture> captures_;
    std::vector<Drawing> drawings_;
};

}  // namespace game
