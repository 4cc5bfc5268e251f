#pragma once

#include <cstdint>
#include <memory>

namespace game {

class ViewerSpriteSet;

// How a visitor of the music player's parade meets the leader: a flag (the visitor record's key when the cue
// comes from a record), the character, the visitor's state and the leader's state.
struct ParadeCue {
    std::int32_t flag = 0;
    std::int32_t characterId = 0;
    std::int32_t visitorState = 0;
    std::int32_t leaderState = 0;
};

// A visitor character's pose set with the record it was built from (its cue).
struct VisitorSpriteSet {
    ParadeCue record;
    std::shared_ptr<ViewerSpriteSet> set;
};

}  // namespace game
