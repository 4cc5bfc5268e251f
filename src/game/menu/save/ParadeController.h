#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/menu/save/MusicParade.h"
#include "game/menu/save/ParadeCue.h"
#include "game/system/assets/ViewerLayoutRecord.h"

namespace game {

class ParadeHost;
class ParadeLeader;
class ParadeVisitor;
class SceneryScroller;
class ViewerSpriteSet;
class VisitorSpawner;

// The parade of the music player: the scenery scrolls behind a leader who walks on the spot, and visitors
// walk in one at a time, meet the leader and walk off. The screen hands it its host, starts it when it opens
// and updates it every frame after its player (as a plain component it gets no per-frame call of the engine's
// own); every part stands while the host's player does not play. Main thread only.
class ParadeController : public eng::Component, public MusicParade {
public:
    ParadeController();
    ~ParadeController() override;

    // Layout, sprite sets, then the scroller, the leader and the spawner; no visitors.
    void Start() override;
    // The scenery, the leader, the spawner, then the visitors from the newest to the oldest (a visitor that
    // leaves during its update does not make the next one skipped).
    void Update() override;
    // The host's layout text read (a missing or unreadable one leaves every name empty, with one error).
    void ReadLayout();
    // One set per leader record and one per visitor record, in table order, each with the poses its
    // character's group holds; a character the master data lacks is left out with a warning, and a set that
    // lacks some of its named frames is named in one warning (those frames stay empty). A visitor record
    // whose visit does not pair with its leader reaction (ParadeVisitor::PairsWith) is left out with a
    // warning naming it, so the parade cannot stall at the leader; a leader table whose keys do not run 1 to
    // n is named in a warning (the leader is drawn among the records there are).
    void BuildSpriteSets();
    void AddVisitor(ParadeVisitor* visitor);
    void RemoveFirstVisitor();
    // The newest visitor enters the cue's visitor state, then the leader the cue's leader state; nothing
    // while no visitor is on stage.
    void SetStates(const ParadeCue& cue);
    // The leader takes a copy of the oldest visitor's set and that visitor a copy of the leader's former set.
    void SwapLeaderSprites();
    void PauseScenery() override;
    bool IsSceneryPaused() const;
    // Lets the scenery move again when the leader is walking.
    void ResumeSceneryIfLeaderWalking() override;
    // Whether the leader is walking (false without a leader).
    bool IsLeaderWalking() const override;
    // The host's player plays (false without a host).
    bool IsPlaying() const;

    ParadeHost* Host() const { return host_; }
    void SetHost(ParadeHost* host) { host_ = host; }
    const std::vector<eng::Ref<ParadeVisitor>>& Visitors() const { return visitors_; }
    const std::vector<std::shared_ptr<ViewerSpriteSet>>& LeaderSpriteSets() const { return leaderSets_; }
    const std::vector<VisitorSpriteSet>& VisitorSpriteSets() const { return visitorSets_; }
    void SetVisitorSpriteSets(std::vector<VisitorSpriteSet> sets) { visitorSets_ = std::move(sets); }
    const ViewerLayoutRecord& Layout() const { return layout_; }

    // Scene settings.
    eng::Ref<SceneryScroller> scroller;
    eng::Ref<ParadeLeader> leader;
    eng::Ref<VisitorSpawner> spawner;

    std::string TypeName() const override { return "ParadeController"; }

private:
    ParadeHost* host_ = nullptr;
    std::vector<eng::Ref<ParadeVisitor>> visitors_;
    std::vector<std::shared_ptr<ViewerSpriteSet>> leaderSets_;
    std::vector<VisitorSpriteSet> visitorSets_;
    ViewerLayoutRecord layout_;
};

}  // namespace game
