/*
 * Drives the parade from one object: it builds sprite sets from the host's tables, starts the
 * scenery, leader and spawner, then updates them in a fixed order. The host has to be set before
 * Start, since the layout, the tables and the playing state are read through it. Visitors sit in
 * one list ordered by arrival, new ones at the back and departures taken from the front, and the
 * state changes and the sprite swap pick their visitor by that position. Scene parts are checked
 * for being alive before use, so a parade lacking one runs on with the others.
 */
#include "game/menu/save/ParadeController.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/save/ParadeHost.h"
#include "game/menu/save/ParadeLeader.h"
#include "game/menu/save/ParadeVisitor.h"
#include "game/menu/save/SceneryScroller.h"
#include "game/menu/save/VisitorSpawner.h"
#include "game/menu/save/WalkingPoseSets.h"
#include "game/system/assets/ViewerSpriteSet.h"

namespace game {

namespace {

constexpr std::string_view kParadeOwner = "Parade";

// One warning for a set that lacks some of its named frames (they stay empty; the parade goes on).
void WarnMissingFrames(const ViewerSpriteSet& set, std::string_view record) {
    const std::string missing = WalkingPoseSets::MissingPoses(set);
    if (!missing.empty())
        eng::Debug::LogWarning(
            fmt::format("Parade: {} (character {}, group '{}') lacks the frames {}; they stay "
                        "empty",
                        record, set.extraValue, set.title, missing));
}

}  // namespace

ParadeController::ParadeController() = default;
ParadeController::~ParadeController() = default;

void ParadeController::Start() {
    // The layout comes first: BuildSpriteSets and the leader's own Start both build their sets
    // from layout_.
    ReadLayout();
    BuildSpriteSets();
    if (SceneryScroller* ground = scroller.get(); eng::Alive(ground))
        ground->Initialize();
    if (ParadeLeader* middle = leader.get(); eng::Alive(middle)) {
        // Set before Start, because the leader reaches the layout and the leader table through
        // this pointer and would load no set without it.
        middle->parade = this;
        middle->Start();
    }
    if (VisitorSpawner* maker = spawner.get(); eng::Alive(maker)) {
        maker->parade = this;
        // A living scroller of the spawner's own is kept; otherwise it shares the parade's, and
        // has it by the time it starts.
        if (!eng::Alive(maker->scroller.get()))
            maker->scroller = scroller;
        maker->Start();
    }
    visitors_.clear();
}

void ParadeController::Update() {
    if (SceneryScroller* ground = scroller.get(); eng::Alive(ground))
        ground->Update();
    if (ParadeLeader* middle = leader.get(); eng::Alive(middle))
        middle->Update();
    if (VisitorSpawner* maker = spawner.get(); eng::Alive(maker))
        maker->Update();
    // A visitor that leaves takes the oldest entry out while this pass runs from the newest.
    for (std::size_t index = visitors_.size(); index-- > 0;) {
        // An update may take out more than one entry: if the update at index 1 of two visitors
        // emptied the list, index 0 would no longer exist.
        if (index >= visitors_.size())
            continue;
        if (ParadeVisitor* visitor = visitors_[index].get(); eng::Alive(visitor))
            visitor->Update();
    }
}

void ParadeController::ReadLayout() {
    layout_ = WalkingPoseSets::ReadLayout(host_ != nullptr ? host_->LayoutAsset() : nullptr, kParadeOwner);
}

void ParadeController::BuildSpriteSets() {
    // Cleared before the host check, so a call without a host leaves both lists empty instead of
    // keeping former sets.
    leaderSets_.clear();
    visitorSets_.clear();
    if (host_ == nullptr)
        return;
    if (const RecordDictionary<WalkLeaderRecord>* leaders = host_->LeaderTable()) {
        std::int32_t expectedKey = 1;
        for (const WalkLeaderRecord& record : *leaders) {
            if (record.GetId() != expectedKey)
                eng::Debug::LogWarning(
                    fmt::format("Parade: leader record {} breaks the keys 1 to {}; the leader "
                                "is drawn among the records there are",
                                record.GetId(), leaders->size()));
            // The expected key counts positions, not found keys: with keys 1, 3, 4 both 3
            // (expected 2) and 4 (expected 3) are warned about.
            ++expectedKey;
            if (std::unique_ptr<ViewerSpriteSet> set =
                    WalkingPoseSets::BuildSet(layout_, record.GetInt01(), kParadeOwner)) {
                WarnMissingFrames(*set, fmt::format("leader record {}", record.GetId()));
                leaderSets_.push_back(std::move(set));
            }
        }
    }
    if (const RecordDictionary<WalkPairingRecord>* visitors = host_->VisitorTable())
        for (const WalkPairingRecord& record : *visitors) {
            const ParadeCue cue{record.GetId(), record.GetInt01(), record.GetInt02(), record.GetInt03()};
            if (!ParadeVisitor::PairsWith(cue.visitorState, cue.leaderState)) {
                eng::Debug::LogWarning(
                    fmt::format("Parade: visitor record {} is left out: visit {} does not pair "
                                "with leader reaction {}",
                                cue.flag, cue.visitorState, cue.leaderState));
                continue;
            }
            if (std::unique_ptr<ViewerSpriteSet> set =
                    WalkingPoseSets::BuildSet(layout_, cue.characterId, kParadeOwner)) {
                WarnMissingFrames(*set, fmt::format("visitor record {}", cue.flag));
                visitorSets_.push_back({cue, std::move(set)});
            }
        }
}

void ParadeController::AddVisitor(ParadeVisitor* visitor) {
    visitors_.emplace_back(visitor);
}

void ParadeController::RemoveFirstVisitor() {
    if (!visitors_.empty())
        visitors_.erase(visitors_.begin());
}

void ParadeController::SetStates(const ParadeCue& cue) {
    if (visitors_.empty())
        return;
    // The newest visitor is the last entry, so a visitor has to be added before its cue is applied
    // here.
    if (ParadeVisitor* newest = visitors_.back().get(); eng::Alive(newest))
        newest->States().ChangeState(cue.visitorState);
    if (ParadeLeader* middle = leader.get(); eng::Alive(middle))
        middle->States().ChangeState(cue.leaderState);
}

void ParadeController::SwapLeaderSprites() {
    ParadeLeader* middle = leader.get();
    if (visitors_.empty() || !eng::Alive(middle) || !eng::Alive(visitors_.front().get()))
        return;
    ParadeVisitor* oldest = visitors_.front().get();
    // Both copies are taken before either set is replaced; replacing the leader's first would
    // destroy the look the visitor is to receive.
    std::unique_ptr<ViewerSpriteSet> visitorLook = oldest->CopyOfSet();
    std::unique_ptr<ViewerSpriteSet> leaderLook = middle->CopyOfSet();
    middle->SetSpriteSet(std::move(visitorLook));
    oldest->SetSpriteSet(std::move(leaderLook));
}

void ParadeController::PauseScenery() {
    if (SceneryScroller* ground = scroller.get(); eng::Alive(ground))
        ground->Pause();
}

bool ParadeController::IsSceneryPaused() const {
    const SceneryScroller* ground = scroller.get();
    return eng::Alive(ground) && ground->IsPaused();
}

void ParadeController::ResumeSceneryIfLeaderWalking() {
    SceneryScroller* ground = scroller.get();
    // A leader held by a visitor or in the middle of a pose is not walking, so the scenery stays
    // as it is.
    if (eng::Alive(ground) && IsLeaderWalking())
        ground->SetPaused(false);
}

bool ParadeController::IsLeaderWalking() const {
    const ParadeLeader* middle = leader.get();
    return eng::Alive(middle) && middle->Walking();
}

bool ParadeController::IsPlaying() const {
    return host_ != nullptr && host_->IsPlaying();
}

}  // namespace game
