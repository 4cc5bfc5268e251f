// The lantern-maker in Emberford (a script with the line `stages battle-lanterns`): the stages of a new game
// as far as the town, the walk along the bottom row to Wick's stall in the south-west lane, then his five
// bouts with the armoury's straw dummy, each an encounter battle whose entry is one of his lanterns: the veil
// (an animator effect, no sprite of its own), the chime (a signal effect), the sparks (a particle effect that
// shrinks and fades what it works on), the mirror (an actor copy effect holding a copy of the leader's
// figure) and the shadow (a linked actor effect). Each stage reads the entry effect the field's effect
// director holds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/app/Playthrough.h"
#include "game/field/actors/ActorCopyEffect.h"
#include "game/field/actors/AnimatorEffect.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/field/actors/FieldEffectPlayer.h"
#include "game/field/actors/LinkedActorEffect.h"
#include "game/field/actors/ParticleEffect.h"
#include "game/field/actors/SignalEffect.h"

namespace game {

namespace {

// Emberford, and the tile left of Wick's stall (at (7, 15)), facing right.
constexpr std::int32_t kLanternsTownMap = 1;
constexpr const char* kLanternsTownName = "emberford";
constexpr std::int32_t kLanternsStandX = 6;
constexpr std::int32_t kLanternsStandY = 15;
constexpr std::int32_t kLanternsFacingRight = 2;
// The lanterns' transition records, the events that start their bouts (the talk, then each bout's return
// event starts the next) and the last line.
constexpr std::int32_t kVeilTransition = 1531;
constexpr std::int32_t kChimeTransition = 1532;
constexpr std::int32_t kSparksTransition = 1533;
constexpr std::int32_t kMirrorTransition = 1534;
constexpr std::int32_t kShadowTransition = 1535;
constexpr const char* kVeilEvent = "emberford_lanterns";
constexpr const char* kChimeEvent = "emberford_lanterns_chime";
constexpr const char* kSparksEvent = "emberford_lanterns_sparks";
constexpr const char* kMirrorEvent = "emberford_lanterns_mirror";
constexpr const char* kShadowEvent = "emberford_lanterns_shadow";
constexpr const char* kLanternsDoneKey = "field.lanterns.done";

// The entry effect the field's effect director holds, when it is of the kind T.
template <class T>
const T* HeldEntryEffect() {
    if (!FieldEffectDirector::HasInstance())
        return nullptr;
    const FieldEffectPlayer* player = FieldEffectDirector::Instance()->GetPlayer();
    return player != nullptr ? dynamic_cast<const T*>(player->GetEffect()) : nullptr;
}

// "'entry_veil(Clone)' in the player's state 2, on the picture 'FieldEffectSprite' of 1920 x 1080".
std::string DescribeEntry(const FieldEffect& effect) {
    const eng::Sprite* picture = effect.GetSprite();
    const std::string shown = picture != nullptr
                                  ? fmt::format("on the picture '{}' of {} x {}", picture->name(),
                                                picture->rect().width, picture->rect().height)
                                  : std::string("without a picture");
    return fmt::format("'{}' in the player's state {}, {}", effect.gameObject()->name(),
                       FieldEffectDirector::Instance()->GetPlayer()->GetState(), shown);
}

// Whether the renderer shows the effect's picture.
std::string DescribeRenderer(const char* what, const eng::SpriteRenderer* renderer,
                             const FieldEffect& effect) {
    if (renderer == nullptr)
        return fmt::format("no {}", what);
    return fmt::format("its {} '{}' {} the picture", what, renderer->gameObject()->name(),
                       renderer->sprite() != nullptr && renderer->sprite() == effect.GetSprite()
                           ? "shows"
                           : "does not show");
}

// The copy holder an actor copying effect made: its name and what it holds.
std::string DescribeCopy(const eng::GameObject* holder) {
    if (holder == nullptr)
        return "no copy holder";
    const std::vector<eng::Transform*>& held = holder->transform()->children();
    return fmt::format(
        "its copy holder '{}' ({}) holds {}", holder->name(), holder->activeSelf() ? "shown" : "hidden",
        held.empty() ? std::string("nothing") : fmt::format("'{}'", held.front()->gameObject()->name()));
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::LanternsStages() {
    // A new game in Emberford as the playthrough starts it, then the walk to Wick's stall and his five bouts.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        made.push_back({{"lanterns", "the lantern-maker's stall",
                         "the walk to Wick's stall, facing it at (7, 15)", 1800},
                        &Playthrough::LanternsReached});
        made.push_back(
            {{"lanterns-veil", "the veil lantern",
              "the first bout (formation 1750) entered by transition 1531, an animator effect", 1800},
             &Playthrough::LanternsVeil});
        made.push_back({{"lanterns-chime", "the chime lantern",
                         "the second bout entered by transition 1532, a signal effect", 3600},
                        &Playthrough::LanternsChime});
        made.push_back({{"lanterns-sparks", "the sparks lantern",
                         "the third bout entered by transition 1533, a particle effect", 3600},
                        &Playthrough::LanternsSparks});
        made.push_back({{"lanterns-mirror", "the mirror lantern",
                         "the fourth bout entered by transition 1534, an actor copy effect", 3600},
                        &Playthrough::LanternsMirror});
        made.push_back({{"lanterns-shadow", "the shadow lantern",
                         "the fifth bout entered by transition 1535, a linked actor effect", 3600},
                        &Playthrough::LanternsShadow});
        made.push_back({{"lanterns-done", "the lanterns packed away", kSideFightWonWaitsFor, 3600},
                        &Playthrough::LanternsDone});
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::LanternsReached() {
    return SpotReached(kLanternsTownMap, kLanternsStandX, kLanternsStandY, kLanternsFacingRight);
}

bool Playthrough::LanternStarted(const char* event) const {
    return Seen(fmt::format("Event '{}' started", event));
}

std::optional<std::string> Playthrough::LanternsVeil() {
    const AnimatorEffect* effect = HeldEntryEffect<AnimatorEffect>();
    if (effect == nullptr || !LanternStarted(kVeilEvent))
        return std::nullopt;
    const eng::Animator* states = effect->animator.get();
    return fmt::format("transition {}: the animator effect {}; {}, its animator {}", kVeilTransition,
                       DescribeEntry(*effect),
                       DescribeRenderer("sprite renderer", effect->spriteRenderer.get(), *effect),
                       states == nullptr   ? "missing"
                       : states->enabled() ? "running"
                                           : "stopped");
}

std::optional<std::string> Playthrough::LanternsChime() {
    const SignalEffect* effect = HeldEntryEffect<SignalEffect>();
    if (effect == nullptr || !LanternStarted(kChimeEvent))
        return std::nullopt;
    return fmt::format("transition {}: the signal effect {}; {}", kChimeTransition, DescribeEntry(*effect),
                       DescribeRenderer("sprite renderer", effect->spriteRenderer.get(), *effect));
}

std::optional<std::string> Playthrough::LanternsSparks() {
    const ParticleEffect* effect = HeldEntryEffect<ParticleEffect>();
    if (effect == nullptr || dynamic_cast<const LinkedActorEffect*>(effect) != nullptr ||
        !LanternStarted(kSparksEvent))
        return std::nullopt;
    std::vector<std::string> particles;
    for (const eng::Ref<eng::GameObject>& object : effect->particleObjects)
        if (const eng::GameObject* live = object.get())
            particles.push_back(
                fmt::format("'{}' {}", live->name(), live->activeSelf() ? "shown" : "hidden"));
    return fmt::format(
        "transition {}: the particle effect {}; {}, {}; its particles {}; its shape {} the "
        "screen's picture; its target to scale {} and alpha {}",
        kSparksTransition, DescribeEntry(*effect),
        DescribeRenderer("sprite renderer", effect->spriteRenderer.get(), *effect),
        DescribeRenderer("second renderer", effect->secondRenderer.get(), *effect),
        fmt::join(particles, ", "),
        effect->GetShapeTexture() != nullptr && effect->GetShapeTexture() == effect->GetTexture() ? "is"
                                                                                                  : "is not",
        effect->scale, effect->alpha);
}

std::optional<std::string> Playthrough::LanternsMirror() {
    const ActorCopyEffect* effect = HeldEntryEffect<ActorCopyEffect>();
    if (effect == nullptr || !LanternStarted(kMirrorEvent) || !effect->copyObject)
        return std::nullopt;
    return fmt::format("transition {}: the actor copy effect {}; {}; the actor handed over: {}",
                       kMirrorTransition, DescribeEntry(*effect), DescribeCopy(effect->copyObject.get()),
                       effect->sourceActor ? fmt::format("'{}'", effect->sourceActor->gameObject()->name())
                                           : std::string("none"));
}

std::optional<std::string> Playthrough::LanternsShadow() {
    const LinkedActorEffect* effect = HeldEntryEffect<LinkedActorEffect>();
    if (effect == nullptr || !LanternStarted(kShadowEvent) || !effect->copyObject)
        return std::nullopt;
    return fmt::format("transition {}: the linked actor effect {}; {}; its linked actor: {}",
                       kShadowTransition, DescribeEntry(*effect), DescribeCopy(effect->copyObject.get()),
                       effect->linkedActor ? fmt::format("'{}'", effect->linkedActor->gameObject()->name())
                                           : std::string("none"));
}

std::optional<std::string> Playthrough::LanternsDone() {
    return SideFightWon(kLanternsTownName, kLanternsDoneKey);
}

}  // namespace game
