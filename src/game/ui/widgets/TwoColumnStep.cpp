#include "game/ui/widgets/TwoColumnStep.h"

namespace game {

std::int32_t TwoColumnStep::Up(std::int32_t index, std::int32_t count) {
    if (index - kColumns >= 0)
        return kColumns;
    // One more when the final entry sits in the other column: the wrap then lands a row above it.
    return index + 1 + ((count - 1) % kColumns != index % kColumns ? 1 : 0);
}

std::int32_t TwoColumnStep::Down(std::int32_t index, std::int32_t count) {
    if (index + kColumns < count)
        return kColumns;
    if (index % kColumns == 0)
        return count - index;
    return index == count - 1 ? kColumns : count - index - 1;
}

}  // namespace game
