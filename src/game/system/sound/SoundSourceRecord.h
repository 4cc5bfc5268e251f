#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/system/sound/SoundKind.h"

namespace game {

// Where a sound's bank comes from, read from the master data: sound effects (kinds 0 and 1) from the
// sound-effect table (group, asset name, resident flag), music (kind 2) from the music table (group, and the
// cue name built from its cue reference as the asset name; music is never resident).
class SoundSourceRecord {
public:
    // DataNotFoundException when the table has no record with the id, or for a kind above 2.
    SoundSourceRecord(SoundKind kind, std::int32_t id);

    // Whether the sound-effect record keeps its bank loaded (throws as the constructor).
    static bool IsSeResident(std::int32_t id);
    // Ids of every sound-effect record, in table order.
    static std::vector<std::int32_t> GetAllSeIds();
    static int GetSeCount();
    static int GetMusicCount();

    SoundKind kind;
    std::int32_t id;
    std::string group;
    std::string name;
    bool resident = false;
};

}  // namespace game
