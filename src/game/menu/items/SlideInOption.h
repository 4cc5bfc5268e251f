#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game::items {

// One row of a slide-in panel's option list: its kind, its button and its label. A click reports the kind the
// row holds at that moment. Main thread only.
class SlideInOption : public eng::MonoBehaviour {
public:
    std::int32_t kind = 0;
    // Prefab settings.
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Text> label;

    // Kind and label set; one click listener added to the button that calls `onChosen` with the row's kind.
    void SetUp(std::int32_t rowKind, const std::string& text, std::function<void(std::int32_t)> onChosen);

    // The copier the option template's copies need (the kind, button and label).
    static void RegisterCopier();

    std::string TypeName() const override { return "SlideInOption"; }
};

}  // namespace game::items
