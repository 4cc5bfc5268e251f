#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

// Two labels coloured together. Missing labels are skipped. Main thread only.
class TwoLabelView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> first;
    eng::Ref<eng::Text> second;

    // Both labels take the packed colour (red in the lowest byte), the first one first.
    void SetColor(std::uint32_t packed);

    std::string TypeName() const override { return "TwoLabelView"; }
};

}  // namespace game
