/*
 * Tests a map kind by searching the special list that FieldConstants keeps.
 */
#include "game/field/util/MapKindUtil.h"

#include "game/field/util/FieldConstants.h"

namespace game {

bool MapKindUtil::IsSpecialKind(std::int32_t kind) {
    return FieldConstants::Contains(FieldConstants::SpecialMapKinds(), kind);
}

}  // namespace game
