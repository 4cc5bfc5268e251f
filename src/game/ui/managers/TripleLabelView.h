#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

// Three labels: a heading (labelA) and two values. Main thread only.
class TripleLabelView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> labelA;
    eng::Ref<eng::Text> labelB;
    eng::Ref<eng::Text> labelC;

    // All hidden and empty; labelA in the heading colour, the others normal.
    void Reset();
    // Reset, then all shown.
    void Clear();

    std::string TypeName() const override { return "TripleLabelView"; }
};

}  // namespace game
