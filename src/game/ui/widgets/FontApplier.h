#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

struct TextMetrics;

// Gives the text beside it the current language's font of its font id, and the line spacing, text effect and
// overflow that font asks for.
class FontApplier : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> text;
    bool keepOverflow = false;
    std::int32_t fontId = 0;
    float baseLineSpacing = 1.0f;

    // Takes the text of its object and, with a font manager, applies its font (font id 7 is read as 0).
    void Awake() override;
    void SetFontId(std::int32_t id);
    void Apply(const TextMetrics* record);
    // The text effect off for the font kinds drawn without one.
    void DisableEffectForKind(const TextMetrics* record);
    // The overflow of a font kind that lets its lines run over, whatever its layout.
    void ApplyOverflowForKind(const TextMetrics* record);
    void ApplyOverflow();

    std::string TypeName() const override { return "FontApplier"; }
};

}  // namespace game
