#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
}  // namespace eng

namespace game {

class KeyGuideEntry;

// One step of an input sequence: a direction drawn as an arrow in one of eight poses (kinds 0 to 7; the odd
// kinds are the diagonals, drawn with their own picture) or a button drawn as the glyph of its input action
// (kinds 8, 9 and 10: actions 1, 9 and 10). The bar that owns the slot marks it used while it holds a step.
// Missing parts are skipped. Main thread only.
class CommandInputSlot : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kFirstButtonKind = 8;
    static constexpr std::int32_t kLastKind = 10;

    // Prefab settings.
    eng::Ref<eng::Image> straightArrow;
    eng::Ref<eng::Image> diagonalArrow;
    eng::Ref<KeyGuideEntry> glyph;

    // Run-time state: the slot holds a step of the current sequence.
    bool used = false;

    // Draws the step; a kind outside 0 to 10 hides every part.
    void SetStep(std::int32_t kind);
    // Both arrows and the glyph in the normal text's colour when on, the disabled colour when off.
    void SetHighlighted(bool on);

    // The input action slot whose glyph a button kind shows (0 for a direction).
    static std::int32_t ActionSlotOf(std::int32_t kind);

    std::string TypeName() const override { return "CommandInputSlot"; }
};

}  // namespace game
