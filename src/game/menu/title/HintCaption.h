#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}  // namespace eng

namespace game::title {

// The one-line hint a host shows beside the member slot picker (message place 320). Main thread only.
class HintCaption : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kHintPlace = 320;

    // Prefab settings.
    eng::Ref<eng::Text> label;

    // The label reset, shown and given the hint's text; nothing but the reset without a label.
    void Show();
    // The label reset: hidden and empty.
    void Hide();

    std::string TypeName() const override { return "title::HintCaption"; }
};

}  // namespace game::title
