#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace eng {
class Text;
}

namespace game {
class ClickRelay;
namespace setup {
class OverrideFlags;
}
}  // namespace game

namespace game::grids {

// One row of the catalogue list: the entry's number and name, or for an entry the player has not revealed
// yet the placeholder name in grey. The list keeps the row's position in clickIndex, which its click reports.
// Main thread only.
class CatalogueRow : public eng::MonoBehaviour {
public:
    // The placeholder name of an unrevealed entry.
    static constexpr std::int32_t kUnknownNameKey = 485;
    static constexpr int kNumberDigits = 3;

    // Prefab settings: the anchor the list's cursor follows and the two labels.
    eng::Ref<eng::GameObject> cursorAnchor;
    eng::Ref<eng::Text> numberLabel;
    eng::Ref<eng::Text> nameLabel;
    // The click part of the row (may be none) and the row's index in the list.
    eng::Ref<ClickRelay> clickTarget;
    std::int32_t clickIndex = 0;

    setup::OverrideFlags* entry = nullptr;

    // Writes the number, and the name (revealed, normal colour) or the placeholder (grey).
    void Refresh();
    void ShowUnknownName();
    // The highlight colour, else the colour the entry's state gives it.
    void SetHighlight(bool highlight);
    void SetNormal();
    void SetGreyed();
    void SetColour(const eng::Color& colour);

    // The number as the row shows it: zero-padded to three digits.
    static std::string FormatNumber(std::int32_t number);

    std::string TypeName() const override { return "grids::CatalogueRow"; }

private:
    bool Revealed() const;
};

}  // namespace game::grids
