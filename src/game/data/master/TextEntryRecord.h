#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// An extra message text: key and text, added to the message tables when they load.
class TextEntryRecord final : public MasterRecordOf<TextEntryRecord> {
public:
    static constexpr RecordLayout kLayout{
        "TextEntryRecord", TableId::TextEntry, 1, 2, "int 0, text 0-1", "text 0 messageKey, text 1 text"};

    const std::string& GetMessageKey() const { return GetString0(); }
    const std::string& GetText() const { return GetString1(); }
};

}  // namespace game
