#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class DirectionArrow;

// A sequence of directions drawn as a row of arrows, arrow i showing step i, with one step bright. The
// prefab decides how many arrows there are.
class DirectionArrowRow : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<DirectionArrow>> arrows;

    void ShowAll();
    // The name the panels call ShowAll by.
    void Show() { ShowAll(); }
    void HideAll();
    void ClearUsed();
    // Hides the row, then shows and turns one arrow per code and marks it used; answers the number of
    // steps set. A list longer than the row shows what fits, then IndexOutOfRangeException naming the row;
    // a missing arrow is NullReferenceException.
    std::int32_t SetDirections(const std::vector<std::int32_t>& codes);
    // Hides the row, then shows the used arrows from start, at most count of them and cut at the row's end:
    // the arrow at start bright, the others dimmed.
    void HighlightRange(std::int32_t start, std::int32_t count);

    std::string TypeName() const override { return "DirectionArrowRow"; }

private:
    DirectionArrow& ArrowAt(std::size_t position, std::size_t codeCount) const;
};

}  // namespace game
