/*
 * Maps codes many-to-one, so an index cannot be turned back into its code: 16 and 12501 both give
 * 5, while 17 and 12500 share 7 with the unlisted ones.
 */
#include "game/core/common/StatusCodes.h"

namespace game {

std::int32_t StatusCodes::ToIndex(std::int32_t code) {
    switch (code) {
        case -12:
            return 6;
        case 0:
            return 0;
        case 4:
            return 1;
        case 7:
            return 3;
        case 8:
            return 4;
        case 10:
            return 2;
        case 16:
            return 5;
        case 17:
            return 7;
        case 12500:
            return 7;
        case 12501:
            return 5;
        case 12502:
            return 6;
        default:
            return kOther;
    }
}

}  // namespace game
