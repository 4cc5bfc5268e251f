#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game::lists {

// The page number and the page count of a paged list, as two texts.
class PageIndicator : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> currentText;
    eng::Ref<eng::Text> totalText;

    void SetPages(std::int32_t current, std::int32_t total);
    // Both texts hidden and back in the normal colour.
    void Reset();

    std::string TypeName() const override { return "PageIndicator"; }
};

}  // namespace game::lists
