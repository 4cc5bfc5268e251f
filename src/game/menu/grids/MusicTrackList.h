#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game::grids {

class MusicTrackRow;

// The music player's list of tracks: which row is current, whether its track plays, and the music level a
// track starts at. Main thread only.
class MusicTrackList : public eng::MonoBehaviour {
public:
    // The row whose track was played last; none before the first play.
    eng::Ref<MusicTrackRow> current;
    bool playing = false;
    // The music category's level a track starts at and fades down from: the player's stored music volume,
    // so that playing here does not lose it.
    float startLevel = 0.5f;

    std::string TypeName() const override { return "MusicTrackList"; }
};

}  // namespace game::grids
