#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/Seam.h"

namespace game::items {

// What the equipment detail's member cards ask of rules whose owners are not built yet, each answering as a
// game without them while its owner has not filled it:
// - the member-card rule: cards per page (4), whether a character record's id gets a card (yes), and the
//   test a party member must pass to lend a card its name (given the member's rule key: yes);
// - the character order (record ids; an id not listed comes first, equal keys keep their order; empty);
// - the face list: per character record id the sprite names of its face, the first one used (empty: the
//   card shows a blank face);
// - the variant rule that names cards after the character records rather than the party members (off);
// - the candidate test over a character record (every record passes).
// Main thread only.
struct MemberCardSeams : Seam<MemberCardSeams> {
    struct Face {
        std::int32_t characterId = 0;
        std::vector<std::string> spriteNames;
    };

    std::int32_t cardsPerPage = 4;
    std::function<bool(std::int32_t characterId)> showsCharacter = [](std::int32_t) { return true; };
    std::function<bool(std::int32_t ruleKey)> joinsCharacter = [](std::int32_t) { return true; };
    std::function<bool(std::int32_t characterId)> isCandidate = [](std::int32_t) { return true; };
    std::vector<std::int32_t> characterOrder;
    std::vector<Face> faces;
    bool namesFromRecords = false;
};

}  // namespace game::items
