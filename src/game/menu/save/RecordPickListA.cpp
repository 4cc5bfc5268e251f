/*
 * Builds a record test bound to this object, so changing ids or position later changes what an
 * already built test matches.
 */
#include "game/menu/save/RecordPickListA.h"

#include "game/data/master/MasterRecord.h"

namespace game::save {

RecordPickListA::Test RecordPickListA::MatchesSelectedId() const {
    return [this](const MasterRecord* entry) {
        if (entry == nullptr || position < 0 || static_cast<std::size_t>(position) >= ids.size())
            return false;
        return entry->GetInt01() == ids[static_cast<std::size_t>(position)];
    };
}

}  // namespace game::save
