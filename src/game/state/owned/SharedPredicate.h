#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Errors.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

// The small predicates the menu screens' list queries share; each captures what it is made with. A null
// record or character given to one is a NullReferenceException.
struct SharedPredicate {
    SharedPredicate() = delete;

    using RecordTest = std::function<bool(const MasterRecord*)>;
    using CharacterTest = std::function<bool(const OwnedCharacter*)>;

    // An entry's record whose id (int column 0) is the captured record's.
    static RecordTest SameEntryRecord(const MasterRecord& captured) {
        return [id = captured.GetId()](const MasterRecord* record) { return Checked(record).GetId() == id; };
    }
    static std::function<bool(std::int32_t)> IntEquals(std::int32_t captured) {
        return [captured](std::int32_t value) { return value == captured; };
    }
    static bool RecordColumn1Is5(const MasterRecord* record) { return Checked(record).GetInt(1) == 5; }
    static bool RecordColumn1Is2(const MasterRecord* record) { return Checked(record).GetInt(1) == 2; }
    static bool Identity(bool value) { return value; }
    static CharacterTest CharacterIdEquals(std::int32_t captured) {
        return [captured](const OwnedCharacter* character) { return Checked(character).GetId() == captured; };
    }
    static CharacterTest SameCharacter(const OwnedCharacter& captured) {
        return CharacterIdEquals(captured.GetId());
    }

private:
    template <class T>
    static const T& Checked(const T* value) {
        if (value == nullptr)
            throw eng::NullReferenceException("A shared predicate was given no record");
        return *value;
    }
};

}  // namespace game
