/*
 * Splits a kind into two flags, bit 0 for x and bit 1 for y.
 */
#include "game/field/util/FlagPairUtil.h"

namespace game {

void FlagPairUtil::FromType(std::int32_t kind, bool& x, bool& y) {
    if (kind < 0 || kind > 3)
        return;
    x = (kind & 1) != 0;
    y = (kind & 2) != 0;
}

void FlagPairUtil::FromTypeInt(std::int32_t kind, std::int32_t& x, std::int32_t& y) {
    // These defaults remain when FromType rejects the kind.
    bool bx = false;
    bool by = false;
    FromType(kind, bx, by);
    x = bx ? 1 : 0;
    y = by ? 1 : 0;
}

}  // namespace game
