// The Mirror Juggler on Mistwood Road (a script with the line `stages mirror-juggler`): a new game out onto
// the road, then the juggler's show, a fixed battle whose five tricks each play an effect of their own.
// Each frame one of its stages waits, the show's notes look at the effects playing in the battle scene: a
// track on one of a trick's objects whose player has begun counts for its kind, and the trick has played
// once every kind of its effect has begun and its effect has ended.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/effects/EffectPlayerKinds.h"
#include "game/battle/effects/EffectRoot.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/messages/FixedText.h"

namespace game {

namespace {

// The show's formation (the Mirror Juggler), the event that starts it and its return's line.
constexpr std::int32_t kJugglerFormation = 520;
constexpr const char* kJugglerKey = "enemy.juggler.mirror_juggler";
constexpr const char* kJugglerEventStarted = "Event 'mistwood_juggler' started";
constexpr const char* kJugglerBowKey = "field.juggler.bows";
constexpr const char* kJugglerMap = "mistwood_road";

// A trick: the command the juggler plays, the name of its effect's root object and the kinds of its tracks
// (as the effect file names them).
struct JugglerTrick {
    std::int32_t command;
    const char* root;
    std::vector<std::string_view> kinds;
};

const std::vector<JugglerTrick>& JugglerTricks() {
    static const std::vector<JugglerTrick> tricks = {
        {520,
         "shuffle_a4",
         {"sprite-swap", "sprite-index", "sprite-vector", "sprite-vector-set", "sprite-split", "multi-sprite",
          "after-image", "texture-copy", "texture-scroll"}},
        {521,
         "cascade_a4",
         {"dissolve", "mosaic", "gradient-overlay", "gradient-tint", "keyword-tint", "overlay-texture",
          "scaled-float", "highlight", "pair-float", "edge-fade-slide", "stepped-fade"}},
        {522,
         "arc_a4",
         {"arc-move", "arc-hop", "arc-move-object", "move-object", "multi-unit-path", "orbit", "jump",
          "create-prefab", "follow-object"}},
        {523,
         "sway_a4",
         {"camera-offset-move", "local-offset", "parent-offset", "curve-offset", "fixed-rotation",
          "depth-offset"}},
        {524,
         "curtain_a4",
         {"motion", "timed-switch", "unit-check", "behaviour-value", "animator", "source-anim-state", "popup",
          "popup-close"}},
    };
    return tricks;
}

const JugglerTrick& TrickOf(std::int32_t command) {
    const auto& tricks = JugglerTricks();
    return *std::find_if(tricks.begin(), tricks.end(),
                         [&](const JugglerTrick& trick) { return trick.command == command; });
}

// The object a track sits on and the objects above it, up to the effect's root.
bool UnderObject(const EffectTrack& track, std::string_view name) {
    for (eng::Transform* at = track.transform(); at != nullptr; at = at->parent())
        if (at->gameObject() != nullptr && at->gameObject()->name() == name)
            return true;
    return false;
}

}  // namespace

// What the show's effects have done: by trick, the kinds whose players have begun, whether an effect of it
// was seen and whether one has ended (its root done: no track has work left).
struct Playthrough::JugglerNotes {
    struct Played {
        std::set<std::int32_t> begun;
        bool seen = false;
        bool ended = false;
    };
    std::map<std::int32_t, Played> played;

    void Track() {
        for (EffectRoot* root : eng::FindObjectsOfType<EffectRoot>())
            for (EffectTrack* track : root->GetTracks())
                for (const JugglerTrick& trick : JugglerTricks()) {
                    if (track == nullptr || !UnderObject(*track, trick.root))
                        continue;
                    Played& note = played[trick.command];
                    note.seen = true;
                    note.ended = note.ended || root->IsDone();
                    if (track->started && !track->IsSuppressed() && track->GetPlayer() != nullptr)
                        note.begun.insert(track->kind);
                }
    }

    // The kinds of the trick whose players have not begun (all of them before its effect was seen).
    std::vector<std::string_view> Missing(const JugglerTrick& trick) const {
        std::vector<std::string_view> missing;
        const auto found = played.find(trick.command);
        for (std::string_view name : trick.kinds) {
            const std::optional<std::int32_t> kind = EffectPlayerKinds::Find(name);
            if (found == played.end() || !kind || found->second.begun.count(*kind) == 0)
                missing.push_back(name);
        }
        return missing;
    }
};

Playthrough::JugglerNotes& Playthrough::Juggler() {
    if (juggler_ == nullptr)
        juggler_ = std::make_shared<JugglerNotes>();
    juggler_->Track();
    return *juggler_;
}

const std::vector<Playthrough::RoadStage>& Playthrough::JugglerStages() {
    // A new game out onto Mistwood Road as dusk_moths.txt walks it, then the juggler's show.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = MistwoodWalkStages();
        made.push_back({{"juggler", "the Mirror Juggler",
                         "the juggler's event to start his show, the battle with formation 520", 1800},
                        &Playthrough::JugglerMet});
        made.push_back({{"shuffle", "the mirror shuffle",
                         "the Mirror Shuffle's effect to run its sprite players to their end", 1800},
                        &Playthrough::JugglerShuffled});
        made.push_back({{"cascade", "the colour cascade",
                         "the Colour Cascade's effect to run its material players to their end", 1800},
                        &Playthrough::JugglerCascaded});
        made.push_back({{"arc", "the juggling arc",
                         "the Juggling Arc's effect to run its path and object players to their end", 1800},
                        &Playthrough::JugglerArced});
        made.push_back({{"sway", "the stage sway",
                         "the Stage Sway's effect to run its offset and rotation players to their end", 1800},
                        &Playthrough::JugglerSwayed});
        made.push_back(
            {{"curtain", "the curtain call",
              "the Curtain Call's effect to run its motion, signal and popup players to their end", 1800},
             &Playthrough::JugglerCurtain});
        made.push_back(
            {{"juggler-won", "the show over", kSideFightWonWaitsFor, 5400}, &Playthrough::JugglerWon});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::JugglerMet() {
    const BattleUnit* juggler = SideFoe(kJugglerFormation, kJugglerKey);
    if (juggler == nullptr || !Seen(kJugglerEventStarted))
        return std::nullopt;
    Juggler();
    const BattleUnitStatus& status = *juggler->GetParameters();
    return fmt::format("in the battle with formation {} from the juggler's event: {} at {}/{} HP; {}",
                       kJugglerFormation, FixedText::OfKey(kJugglerKey), status.GetCurrentHp(),
                       status.GetMaxHp(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::JugglerTrickPlayed(std::int32_t command) {
    if (SideFoe(kJugglerFormation, kJugglerKey) == nullptr)
        return std::nullopt;
    const JugglerNotes& notes = Juggler();
    const JugglerTrick& trick = TrickOf(command);
    const auto found = notes.played.find(command);
    if (found == notes.played.end() || !found->second.ended || !notes.Missing(trick).empty() ||
        !Seen(fmt::format("a foe plays command {} through", command)))
        return std::nullopt;
    std::string kinds;
    for (std::string_view name : trick.kinds)
        kinds += fmt::format("{}{}", kinds.empty() ? "" : ", ", name);
    return fmt::format("the juggler played command {}: its effect ran the players {} ({} kinds) and ended",
                       command, kinds, trick.kinds.size());
}

std::optional<std::string> Playthrough::JugglerShuffled() {
    return JugglerTrickPlayed(520);
}

std::optional<std::string> Playthrough::JugglerCascaded() {
    return JugglerTrickPlayed(521);
}

std::optional<std::string> Playthrough::JugglerArced() {
    return JugglerTrickPlayed(522);
}

std::optional<std::string> Playthrough::JugglerSwayed() {
    return JugglerTrickPlayed(523);
}

std::optional<std::string> Playthrough::JugglerCurtain() {
    return JugglerTrickPlayed(524);
}

std::optional<std::string> Playthrough::JugglerWon() {
    return SideFightWon(kJugglerMap, kJugglerBowKey);
}

}  // namespace game
