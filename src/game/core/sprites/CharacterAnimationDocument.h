#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/core/sprites/SpriteClip.h"

namespace game {

// One motion of an animated character group's animation document: its name, the seconds one pass takes,
// whether it loops, its frames (sprite names of the group's atlas, in order) and the motion that follows a
// pass of a clip that does not loop.
struct CharacterAnimationClipRecord {
    std::string name;
    float duration = 0.0f;
    bool loop = false;
    std::vector<std::string> frames;
    std::string next;
};

FIELDS(CharacterAnimationClipRecord, name, duration, loop, frames, next);

// An animated character group's animation document (the group's `animation` text asset): its motions.
struct CharacterAnimationDocument {
    std::vector<CharacterAnimationClipRecord> clips;

    // The motion set the document describes: a clip per motion, in the document's order, each frame a sprite
    // name with no offset, tint or mirror; a looping motion plays looped (mode 1), any other once (mode 0).
    // Text that is not such a document is an ArgumentException naming the source; a motion without a name
    // or without frames is one as well, naming the motion's place.
    static std::shared_ptr<const SpriteClipTable> ReadClips(std::string_view text, const std::string& source);
};

FIELDS(CharacterAnimationDocument, clips);

}  // namespace game
