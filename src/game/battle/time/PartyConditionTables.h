#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace game {

// The two tables a party member's guarded conditions are read from, which the game leaves to its data
// (`battle/party_conditions.json`): the member sets (RecordGroups::GetMemberIds) whose conditions a party
// member sheds when its guarded conditions are asked for, in file order, and the member set of each
// progress value (OwnedCharacter::GetProgressId) that adds to what the member is guarded against. Read once
// when first asked for; a missing file gives empty tables with a warning naming it, a file that does not read
// gives empty tables with a warning naming the file and the fault. Per engine. Main thread only.
class PartyConditionTables {
public:
    static constexpr const char* kDataAddress = "battle/party_conditions";

    std::vector<std::int32_t> clearedSets;
    std::map<std::int32_t, std::int32_t> progressSets;
    // Whether the tables came from a file (false: the file is missing or did not read).
    bool loaded = false;

    // The tables of the data folder, read on first use.
    static const PartyConditionTables& Current();
    // Replaces the current tables (tests, a reload).
    static void SetCurrent(PartyConditionTables tables);
    // The tables of a file's text. FormatException for a text that is no such file, a progress value listed
    // twice or a set id below 0, naming the entry.
    static PartyConditionTables Read(std::string_view text);

    // The member set of the progress value; NullReferenceException naming the value when the table lists
    // none.
    std::int32_t GetProgressSet(std::int32_t progress) const;
};

}  // namespace game
