#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/RandomUtil.h"
#include "game/system/assets/ViewerLayoutRecord.h"

namespace eng {
class TextAsset;
}  // namespace eng

namespace game {

class ViewerSpriteSet;

// What both music players' walking pictures (the grid family's walking party and the pointer family's
// parade) do alike with their characters: read the ten pose names, build a character's pose set from its
// asset group, and draw the next fill of walkers. The owner's name starts each log line.
class WalkingPoseSets {
public:
    static constexpr std::int32_t kPoseCount = 10;

    // The layout text read with the JSON mapping; a missing text, or one that does not read, gives a layout
    // of empty names, with one error naming the asset.
    static ViewerLayoutRecord ReadLayout(const eng::TextAsset* text, std::string_view owner);
    // The registry group of a character's poses: the first text of its master record; empty (with a warning
    // naming the character) for a character the master data lacks.
    static std::string CharacterGroup(std::int32_t characterId, std::string_view owner);
    // A set with the layout's names, the group (title), the character id (extra value) and every pose whose
    // name the group holds in the object registry; null for a character the master data lacks.
    static std::unique_ptr<ViewerSpriteSet> BuildSet(const ViewerLayoutRecord& layout,
                                                     std::int32_t characterId, std::string_view owner);

    // The set's named frames that have no sprite (a name the layout leaves empty names nothing), joined as
    // "'a', 'b'"; empty when none is missing.
    static std::string MissingPoses(const ViewerSpriteSet& set);

    // One fill of the walkers' queue from the pool: every entry of the leader's character or of the previous
    // fill's last character is left out, then entries are drawn at random one at a time, each draw taking out
    // every entry of the drawn character, so each character comes once.
    template <class Entry, class CharacterOf>
    static std::vector<Entry> DrawFill(std::vector<Entry> pool, std::int32_t leaderCharacter,
                                       std::int32_t previousTail, CharacterOf characterOf) {
        std::erase_if(pool, [&](const Entry& entry) {
            return characterOf(entry) == leaderCharacter || characterOf(entry) == previousTail;
        });
        std::vector<Entry> fill;
        while (!pool.empty()) {
            const int pick = RandomUtil::RangeBetween(0, static_cast<int>(pool.size()));
            const Entry chosen = pool[static_cast<std::size_t>(pick)];
            fill.push_back(chosen);
            const std::int32_t drawn = characterOf(chosen);
            std::erase_if(pool, [&](const Entry& entry) { return characterOf(entry) == drawn; });
        }
        return fill;
    }
};

}  // namespace game
