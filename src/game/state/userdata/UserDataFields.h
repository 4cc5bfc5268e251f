#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/state/userdata/UserRecord.h"

namespace game {

class MasterRecord;
class OwnedCharacter;
class UserDataManager;

// The user-data text of a save, both directions, from one field list. The record's own values (money, play
// time, location keys, counters) are its FIELDS; every list of the store travels as a JSON text in one of
// the record's fields, and one table in UserDataFields.cpp names each of those lists once: the record field
// that carries it, how the store's list maps to that text and back, and how a restore paces it. Writing,
// reading and putting back all walk that table, so they cannot drift apart.
//
// Reading is all or nothing: Parse reads the record and every list inside it, down to each element's own
// text, into new objects, and the store is touched only afterwards, by Apply.
class UserDataFields {
public:
    // Builds one saved character from its text without touching the store; throws ArgumentException for a
    // text that gives no character. The character restore of the areas above the store fills it in.
    using CharacterReader = std::function<std::shared_ptr<OwnedCharacter>(const std::string& text)>;

    // What putting the lists back needs from the areas above the store.
    struct RestoreContext {
        // Puts one character the reader built into the store (repairing it against the restored items).
        std::function<void(std::shared_ptr<OwnedCharacter> character)> restoreCharacter;
        // The job record of a saved job id; null drops the id.
        std::function<const MasterRecord*(std::int32_t id)> findJob;
    };

    class ReadList;

    // A user-data text read completely, not yet in any store: the record as the text gives it, and every
    // list the text carries, in the order Apply puts them back.
    struct Read {
        Read();
        Read(Read&&) noexcept;
        Read& operator=(Read&&) noexcept;
        ~Read();

        UserRecord record;
        std::vector<std::unique_ptr<ReadList>> lists;
    };

    UserDataFields() = delete;

    // Sets every list text of the record from the store's lists.
    static void Write(UserDataManager& store, UserRecord& record);
    // Reads a user-data text, each saved character through the reader; none for a text that gives no record
    // (empty or null). A text, list or element that does not read throws ArgumentException (OverflowException
    // for a number beyond its field), naming the record field.
    static std::optional<Read> Parse(std::string_view text, const CharacterReader& readCharacter);
    // Puts a read text into the store: its record replaces the store's (the store keeps its settings
    // accessor, which travels in a text of its own), every list the text carries is emptied, then each is
    // filled in table order. Yields where the step-per-frame restore waits for the next frame: after each
    // element of the long lists and after some lists. The at-once restore runs it to the end in one go.
    static eng::Routine Apply(UserDataManager& store, Read read, RestoreContext context);
    // The record fields of the table, in table order.
    static std::vector<std::string> ListKeys();
};

}  // namespace game
