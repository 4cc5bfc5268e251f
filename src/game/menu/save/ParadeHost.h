#pragma once

#include "game/data/master/RecordDictionary.h"
#include "game/data/master/TableRecords.h"

namespace eng {
class TextAsset;
}  // namespace eng

namespace game {

class SceneryScroller;

// What the parade asks of the music player screen that hosts it: whether its track player plays, its pause
// target (the scroller its player and rows pause), the leader and visitor tables and the layout text. The
// screen implements it and hands itself to the parade before the parade starts. Main thread only.
class ParadeHost {
public:
    virtual ~ParadeHost() = default;

    virtual bool IsPlaying() const = 0;
    // Null when the player has none.
    virtual SceneryScroller* PauseTarget() const = 0;
    // Null when the table is not there.
    virtual const RecordDictionary<WalkLeaderRecord>* LeaderTable() const = 0;
    virtual const RecordDictionary<WalkPairingRecord>* VisitorTable() const = 0;
    virtual const eng::TextAsset* LayoutAsset() const = 0;
};

}  // namespace game
