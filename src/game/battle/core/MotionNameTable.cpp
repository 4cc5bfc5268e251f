/*
 * Passes each lookup on to render::IdTextTable and stores no names itself.
 */
#include "game/battle/core/MotionNameTable.h"

#include "game/field/render/IdTextTable.h"

namespace game {

const std::string& MotionNameTable::Get(std::int32_t id) {
    return render::IdTextTable::Get(id);
}

}  // namespace game
