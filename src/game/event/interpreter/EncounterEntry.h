#pragma once

#include <cstdint>
#include <functional>

namespace game {

// The entry of an encounter an event script chose by its entry record (an owned entry's record of the kind-3
// detail table): the record is looked up (a missing one is a ScriptException naming the id, before anything
// moves), the player's actor goes to the place of field object 0, and the callback starts the encounter with
// the entry's encounter id, which is the entry record's id. The entry has no presentation of its own yet: the
// callback runs at once. Without a field (no object provider, or no object 0 or player) the player stays
// where it stands. Main thread only.
class EncounterEntry {
public:
    using Callback = std::function<void(std::int32_t encounterId)>;

    static void Play(std::int32_t entryRecordId, const Callback& callback);
};

}  // namespace game
