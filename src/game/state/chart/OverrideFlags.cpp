/*
 * Reads a node's first display flag from its row; values other than 1 count as unset.
 */
#include "game/state/chart/OverrideFlags.h"

#include "game/data/master/MasterRecord.h"
#include "game/state/chart/ChartModel.h"

namespace game {

bool OverrideFlags::GetFlagA(const ChartNode* node) {
    return node != nullptr && node->row != nullptr && node->row->GetInt(2) == 1;
}

}  // namespace game
