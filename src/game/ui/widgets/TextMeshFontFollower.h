#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class TextMesh;
}

namespace game {

struct TextMetrics;

// Gives a world text (the TextMesh of its object) the font and line spacing of a font entry of the font
// manager: the line spacing is `baseLineSpacing` plus the entry's. Main thread only.
class TextMeshFontFollower : public eng::MonoBehaviour {
public:
    eng::Ref<eng::TextMesh> textMesh;
    // The font entry to follow; entry 7 (the built-in font's) is taken as entry 0 when the object wakes.
    std::int32_t languageIndex = 0;
    float baseLineSpacing = 0.0f;

    // Finds the text; with a font manager applies the entry of `languageIndex`.
    void Awake() override;
    // Follows the entry; applied when the text and the font manager exist.
    void SetLanguage(std::int32_t index);
    // Nothing for no entry or an entry without its font.
    void ApplyFont(const TextMetrics* entry);

    std::string TypeName() const override { return "TextMeshFontFollower"; }
};

}  // namespace game
