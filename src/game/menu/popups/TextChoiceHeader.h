#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}  // namespace eng

namespace game::popups {

// The title label over the text choice list. Main thread only.
class TextChoiceHeader : public eng::MonoBehaviour {
public:
    // The message alias of the title; an alias without a text gives an empty title.
    static constexpr const char* kTitleAlias = "text_choice_title";

    // Prefab setting.
    eng::Ref<eng::Text> label;

    // The label hidden, emptied and in the normal colour.
    void Clear();
    void SetTitle();
    // Cleared, then titled; the label stays hidden until the owning screen shows it.
    void Initialize();

    std::string TypeName() const override { return "TextChoiceHeader"; }
};

}  // namespace game::popups
