/*
 * Passes calls straight to the arrow row and keeps no state of its own; ShowRange is the one that
 * maps to another name, HighlightRange.
 */
#include "game/ui/panels/ArrowRowHolder.h"

#include "game/ui/widgets/DirectionArrowRow.h"

namespace game {

void ArrowRowHolder::ShowAll() {
    if (arrows)
        arrows->ShowAll();
}

void ArrowRowHolder::SetDirections(const std::vector<std::int32_t>& codes) {
    if (arrows)
        arrows->SetDirections(codes);
}

void ArrowRowHolder::ShowRange(std::int32_t start, std::int32_t count) {
    if (arrows)
        arrows->HighlightRange(start, count);
}

}  // namespace game
