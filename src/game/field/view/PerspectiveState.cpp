/*
 * Switching to mode 0 gathers positive column 1 values from the current records, adding to ids
 * collected earlier.
 */
#include "game/field/view/PerspectiveState.h"

#include "game/data/master/MasterRecord.h"

namespace game {

void PerspectiveState::SetMode(std::int32_t mode) {
    mode_ = mode;
    if (mode != 0)
        return;
    for (const MasterRecord* record : records_)
        if (record != nullptr && record->GetInt(1) > 0)
            ids_.insert(record->GetInt(1));
}

}  // namespace game
