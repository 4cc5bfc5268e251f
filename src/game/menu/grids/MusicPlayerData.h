#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonMapping.h"

namespace game::grids {

// A track of the music player: the message key of its title, the music id, its length in seconds and
// whether it ends without a fade-out (1) or fades out over its last five seconds (0).
struct MusicPlayerTrackEntry {
    std::string Title;
    std::int32_t Music = 0;
    std::int32_t Seconds = 0;
    std::int32_t NoFade = 0;
};
FIELDS(MusicPlayerTrackEntry, Title, Music, Seconds, NoFade);

// A pairing of the walking scene: who walks in, and the walker's and the leader's routines when they meet.
struct MusicPlayerPairingEntry {
    std::int32_t Id = 0;
    std::int32_t Character = 0;
    std::int32_t Walker = 0;
    std::int32_t Leader = 0;
};
FIELDS(MusicPlayerPairingEntry, Id, Character, Walker, Leader);

// The music player's tables: the characters one of whom leads the walking scene, the pairings of the
// walkers, and the tracks in list order.
struct MusicPlayerData {
    std::vector<std::int32_t> Leaders;
    std::vector<MusicPlayerPairingEntry> Pairings;
    std::vector<MusicPlayerTrackEntry> Tracks;
};
FIELDS(MusicPlayerData, Leaders, Pairings, Tracks);

}  // namespace game::grids
