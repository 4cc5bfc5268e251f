#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

// A layout group's settings. Children are not laid out: where they go is kept for the game to read.
class LayoutGroup : public MonoBehaviour {
public:
    TextAnchor childAlignment() const { return childAlignment_; }
    void set_childAlignment(TextAnchor value) { childAlignment_ = value; }
    float spacing() const { return spacing_; }
    void set_spacing(float value) { spacing_ = value; }

protected:
    LayoutGroup() = default;

private:
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float spacing_ = 0.0f;
};

}  // namespace eng
