/*
 * Builds a test that copies one record's column value up front, so the record may go away before
 * the test runs, and hands actions to a coroutine.
 */
#include "game/menu/save/RecordPickListB.h"

#include <utility>

#include "game/core/DeferredCallRoutine.h"
#include "game/data/master/MasterRecord.h"

namespace game::save {

RecordPickListB::Test RecordPickListB::MatchesColumn3(const MasterRecord& record) {
    return [value = record.GetInt03()](const MasterRecord* entry) {
        return entry != nullptr && entry->GetInt01() == value;
    };
}

void RecordPickListB::RunNextFrame(std::function<void()> action) {
    StartCoroutine(DeferredCallRoutine(std::move(action)));
}

}  // namespace game::save
