#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

// Insets of a rectangle's four sides, in pixels.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// A layout group's settings. Children are not laid out: where they go is kept for the game to read.
class LayoutGroup : public MonoBehaviour {
public:
    TextAnchor childAlignment() const { return childAlignment_; }
    void set_childAlignment(TextAnchor value) { childAlignment_ = value; }
    float spacing() const { return spacing_; }
    void set_spacing(float value) { spacing_ = value; }
    RectOffset padding;

protected:
    LayoutGroup() = default;

private:
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float spacing_ = 0.0f;
};

}  // namespace eng
