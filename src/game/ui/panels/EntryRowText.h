#pragma once

#include <string>

namespace eng {
class Text;
}

namespace game {

class IdPairRecord;

// What the entry rows share: the name text of an entry.
class EntryRowText {
public:
    EntryRowText() = delete;

    // The label shows the message (variables substituted) of the entry's catalogue record's name key; the
    // empty text for no entry, no catalogue record or an empty key.
    static void SetName(eng::Text* label, const IdPairRecord* entry);
};

}  // namespace game
