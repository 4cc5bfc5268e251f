#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/grids/PairingSpriteSet.h"
#include "game/menu/grids/RoutinePairing.h"
#include "game/system/assets/ViewerLayoutRecord.h"

namespace eng {
class Sprite;
class TextAsset;
}  // namespace eng

namespace game {
class ViewerSpriteSet;
}  // namespace game

namespace game::grids {

class CaptionPair;
class MusicTrackList;
class PartyLeader;
class PartyWalker;
class ScrollingBackdrop;
class WalkerSpawner;

// The animated picture of the music player: the landscape scrolls behind the leader, who walks in place,
// while the other party members walk in one at a time, meet the leader and walk off. While the music is
// stopped everybody stands and the landscape stops. Its owner hands it the track list, the leader and
// pairing tables and the layout text, begins it once and steps it once a frame after the track list (the
// engine does not). Main thread only.
class PartyWalkScene : public eng::MonoBehaviour {
public:
    PartyWalkScene();
    ~PartyWalkScene() override;

    // Reads the layout, builds the sprite sets, clears the captions, then begins the backdrop, the leader
    // and the spawner; no walkers.
    void Begin();
    // Digit keys, backdrop, leader, spawner, then the walkers from the newest to the oldest.
    void Step();
    // The layout text read with the JSON mapping; a text that does not read leaves every name empty, with
    // one error naming the asset.
    void ReadLayout();
    // One set per row of the leader table and one per row of the pairing table, in table order, each with the
    // poses its character's group holds; a table not there gives no sets.
    void BuildSpriteSets();
    // The poses of the character found in its group; null (with a warning) for a character the master
    // data lacks.
    std::unique_ptr<ViewerSpriteSet> BuildSet(std::int32_t characterId) const;

    void AddWalker(PartyWalker* walker);
    void RemoveFirstWalker();
    // The newest walker and the leader enter the pairing's routines; nothing without a walker.
    void StartRoutines(const RoutinePairing& pairing);
    // The leader and the first walker exchange looks.
    void SwapLeaderAndFirstWalker();
    void PauseBackdrop();
    bool IsBackdropPaused() const;
    // Lets the landscape move again unless the leader is in the middle of an answer.
    void ResumeBackdropIfLeaderStands();
    // The play-mode caption: message 568, then 103 in yellow when set, 104 in white when clear.
    void SetCaption(bool flag);
    // The digit keys 1 to 8 spawn a walker with a fixed pair of routines while none is on screen.
    void HandleDigitKeys();

    bool Playing() const;
    const std::vector<eng::Ref<PartyWalker>>& Walkers() const { return walkers_; }
    const std::vector<std::unique_ptr<ViewerSpriteSet>>& LeaderSets() const { return leaderSets_; }
    const std::vector<PairingSpriteSet>& PairingSets() const { return pairingSets_; }
    const ViewerLayoutRecord& Layout() const { return layout_; }

    // Scene settings.
    eng::Ref<CaptionPair> captions;
    eng::Ref<ScrollingBackdrop> backdrop;
    eng::Ref<PartyLeader> leader;
    eng::Ref<WalkerSpawner> spawner;
    // From the owner.
    eng::Ref<MusicTrackList> trackList;
    const RecordDictionary<WalkLeaderRecord>* leaderTable = nullptr;
    const RecordDictionary<WalkPairingRecord>* pairingTable = nullptr;
    eng::Ref<eng::TextAsset> layoutText;

    std::string TypeName() const override { return "PartyWalkScene"; }

private:
    std::vector<eng::Ref<PartyWalker>> walkers_;
    std::vector<std::unique_ptr<ViewerSpriteSet>> leaderSets_;
    std::vector<PairingSpriteSet> pairingSets_;
    ViewerLayoutRecord layout_;
};

}  // namespace game::grids
