/*
 * Builds null-tolerant record tests that carry their compared value with them, and a coroutine
 * that briefly disables a behaviour.
 */
#include "game/menu/save/MasterRecordListScreen.h"

#include "engine/core/Component.h"
#include "game/data/master/MasterRecord.h"

namespace game::save {

MasterRecordListScreen::Test MasterRecordListScreen::HasColumn1Value(std::int32_t value) {
    return [value](const MasterRecord* entry) { return entry != nullptr && entry->GetInt01() == value; };
}

MasterRecordListScreen::Test MasterRecordListScreen::HasSameColumn1(const MasterRecord& record) {
    return HasColumn1Value(record.GetInt01());
}

MasterRecordListScreen::Test MasterRecordListScreen::MatchesColumn2(const MasterRecord& record) {
    // The column is read now and kept by value, so the test does not need the record afterwards.
    return [id = record.GetInt02()](const MasterRecord* entry) {
        return entry != nullptr && entry->GetInt00() == id;
    };
}

eng::Routine MasterRecordListScreen::PauseInput(eng::Behaviour* target) {
    if (!eng::Alive(target))
        co_return;
    // The reference outlives the wait and tells afterwards whether the target still exists, which
    // the bare pointer could not.
    eng::Ref<eng::Behaviour> held(target);
    held->set_enabled(false);
    co_yield eng::WaitForSeconds{kPauseSeconds};
    if (held)
        held->set_enabled(true);
}

}  // namespace game::save
