#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace game {

// A text and its outline or shadow copies, written together; only the main text takes a colour.
class TextMeshGroup : public eng::MonoBehaviour {
public:
    // NullReferenceException for a missing main text or copy (the texts before it are written).
    void SetText(const std::string& text);
    void SetColour(const eng::Color& colour);

    eng::Ref<eng::Text> main;
    std::vector<eng::Ref<eng::Text>> copies;

    std::string TypeName() const override { return "TextMeshGroup"; }
};

}  // namespace game
