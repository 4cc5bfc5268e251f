#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng

namespace game {

// The line labels of a timed notice of several lines, each with the canvas group that fades it (same
// order). Main thread only.
class TimedNoticeLinesView : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<eng::Text>> labels;
    std::vector<eng::Ref<eng::CanvasGroup>> canvasGroups;

    // Every label reset (hidden, normal colour, empty) and shown again.
    void Clear();

    std::string TypeName() const override { return "TimedNoticeLinesView"; }
};

}  // namespace game
