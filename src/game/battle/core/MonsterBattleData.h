#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// A foe's battle data: named lists of whole numbers, read from the JSON file of its monster
// (`{"entries": [{"name": "abilities", "values": [17, 11]}]}`). The developer tools' ability tool offers a
// foe the abilities of its "abilities" entry. Main thread only.
class MonsterBattleData {
public:
    using Entry = std::pair<std::string, std::vector<std::int32_t>>;

    // The entry the ability tool reads.
    static constexpr const char* kAbilityEntry = "abilities";

    // Text that is no JSON object with an "entries" list gives no entries; an entry that is no object with a
    // text "name" and a "values" list is left out, and so is a value that is no whole number of 32 bits. Each
    // of these is an error line naming the source; what was readable stays.
    static MonsterBattleData Read(std::string_view text, std::string_view source);

    // The values of the first entry of the name; null when no entry has it.
    const std::vector<std::int32_t>* Find(std::string_view name) const;

    std::vector<Entry> entries;
};

}  // namespace game
