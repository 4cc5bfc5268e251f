/*
 * Lays a list of direction codes over a fixed set of arrows and later redraws a window of them.
 * SetDirections clears the used marks, hides the row and marks each arrow it fills. HighlightRange
 * relies on those marks, so it belongs after SetDirections. Both reach arrows through ArrowAt,
 * which turns a position past the end or an empty slot into an exception naming the row's object.
 */
#include "game/ui/widgets/DirectionArrowRow.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/DirectionArrow.h"

namespace game {

void DirectionArrowRow::ShowAll() {
    for (const eng::Ref<DirectionArrow>& arrow : arrows)
        UiExtensions::SetComponentActive(arrow.get(), true);
}

void DirectionArrowRow::HideAll() {
    for (const eng::Ref<DirectionArrow>& arrow : arrows)
        UiExtensions::SetComponentActive(arrow.get(), false);
}

void DirectionArrowRow::ClearUsed() {
    for (const eng::Ref<DirectionArrow>& arrow : arrows)
        if (arrow)
            arrow->used = false;
}

DirectionArrow& DirectionArrowRow::ArrowAt(std::size_t position, std::size_t codeCount) const {
    // The prefab and the data agree on the count; a longer list is a data fault, named so it can be found.
    if (position >= arrows.size())
        throw eng::IndexOutOfRangeException("DirectionArrowRow '" + gameObject()->name() + "' has " +
                                            std::to_string(arrows.size()) + " arrows for " +
                                            std::to_string(codeCount) + " directions");
    if (!arrows[position])
        throw eng::NullReferenceException("DirectionArrowRow '" + gameObject()->name() + "' has no arrow " +
                                          std::to_string(position));
    return *arrows[position];
}

std::int32_t DirectionArrowRow::SetDirections(const std::vector<std::int32_t>& codes) {
    // Old marks must go first: after five codes and then three, arrows 3 and 4 would otherwise
    // reappear in HighlightRange.
    ClearUsed();
    HideAll();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        DirectionArrow& arrow = ArrowAt(i, codes.size());
        // The arrow is shown even for a code without a direction; SetDirection then decides about
        // its image alone.
        UiExtensions::SetComponentActive(&arrow, true);
        arrow.SetDirection(codes[i]);
        arrow.used = true;
    }
    return static_cast<std::int32_t>(codes.size());
}

void DirectionArrowRow::HighlightRange(std::int32_t start, std::int32_t count) {
    HideAll();
    // The 64-bit sum keeps start + j from overflowing. With 8 arrows, start 6 and count 5, the
    // loop handles arrows 6 and 7 and stops.
    const auto size = static_cast<std::int64_t>(arrows.size());
    for (std::int64_t j = 0; j < count && start + j < size; ++j) {
        // A negative start throws on the first pass, when the row is already hidden; with a count
        // of zero or less the loop never runs.
        if (start + j < 0)
            throw eng::IndexOutOfRangeException("DirectionArrowRow '" + gameObject()->name() +
                                                "' has no arrow " + std::to_string(start + j));
        DirectionArrow& arrow = ArrowAt(static_cast<std::size_t>(start + j), arrows.size());
        if (!arrow.used)
            continue;
        // Brightness goes by position, not by the first used arrow: if the arrow at start is
        // unused, the rest of the range is still dimmed.
        arrow.SetHighlighted(j == 0);
        UiExtensions::SetComponentActive(&arrow, true);
    }
}

}  // namespace game
