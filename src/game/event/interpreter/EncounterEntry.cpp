/*
 * Looks up an encounter's entry record, moves the player onto the entry object where a field
 * offers both, and hands the record's id to the callback, all within the one call.
 */
#include "game/event/interpreter/EncounterEntry.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/state/script/ScriptException.h"

namespace game {

namespace {
// The field object whose place the player takes for the entry.
constexpr std::int32_t kEntryObjectId = 0;
}  // namespace

void EncounterEntry::Play(std::int32_t entryRecordId, const Callback& callback) {
    const Table11Record* record = RecordLookup::Find<Table11Record>(entryRecordId);
    if (record == nullptr)
        throw ScriptException(fmt::format("EncounterEntry: no entry record has the id {}", entryRecordId));
    if (IEventObjectProvider* field = EventCommandSeams::Current().ObjectProvider()) {
        eng::GameObject* player = field->GetPlayerObject();
        const eng::GameObject* spot = field->GetObject(kEntryObjectId);
        // The local position is copied, so the two actors meet in the world only if their parents
        // share one space. Rotation and scale stay as they were.
        if (player != nullptr && spot != nullptr && player != spot)
            player->transform()->set_localPosition(spot->transform()->localPosition());
    }
    if (callback)
        callback(record->GetId());
}

}  // namespace game
