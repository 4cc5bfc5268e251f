/*
 * Ties each effect name to a numeric kind and to the function that builds its player, all in one
 * constant table. Find reads the table to turn a name into a kind, and RegisterPlayers walks the
 * same rows to hand EffectTrack a factory per kind. Because both share the rows, a kind that Find
 * returns is also one that RegisterPlayers covers. Find needs no registration beforehand, since
 * the table is built at compile time.
 */
#include "game/battle/effects/EffectPlayerKinds.h"
#include "game/battle/effects/AfterImagePlayer.h"
#include "game/battle/effects/AnimatorPlayer.h"
#include "game/battle/effects/ArcHopPlayer.h"
#include "game/battle/effects/ArcMoveObjectPlayer.h"
#include "game/battle/effects/ArcMovePlayer.h"
#include "game/battle/effects/BehaviourValuePlayer.h"
#include "game/battle/effects/CameraOffsetMovePlayer.h"
#include "game/battle/effects/CreatePrefabPlayer.h"
#include "game/battle/effects/CurveOffsetPlayer.h"
#include "game/battle/effects/DepthOffsetPlayer.h"
#include "game/battle/effects/DissolvePlayer.h"
#include "game/battle/effects/EdgeFadeSlidePlayer.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/battle/effects/FadeColorPlayer.h"
#include "game/battle/effects/FixedRotationPlayer.h"
#include "game/battle/effects/FlashOverlayPlayer.h"
#include "game/battle/effects/FollowObjectPlayer.h"
#include "game/battle/effects/GradientOverlayPlayer.h"
#include "game/battle/effects/GradientTintPlayer.h"
#include "game/battle/effects/HighlightPlayer.h"
#include "game/battle/effects/JumpPlayer.h"
#include "game/battle/effects/KeywordTintPlayer.h"
#include "game/battle/effects/LocalOffsetPlayer.h"
#include "game/battle/effects/MosaicPlayer.h"
#include "game/battle/effects/MotionPlayer.h"
#include "game/battle/effects/MoveObjectPlayer.h"
#include "game/battle/effects/MoveToPointPlayer.h"
#include "game/battle/effects/MultiSpritePlayer.h"
#include "game/battle/effects/MultiUnitPathPlayer.h"
#include "game/battle/effects/OrbitPlayer.h"
#include "game/battle/effects/OverlayTexturePlayer.h"
#include "game/battle/effects/PairFloatPlayer.h"
#include "game/battle/effects/ParentOffsetPlayer.h"
#include "game/battle/effects/PopupClosePlayer.h"
#include "game/battle/effects/PopupPlayer.h"
#include "game/battle/effects/ScaledFloatPlayer.h"
#include "game/battle/effects/ShakePlayer.h"
#include "game/battle/effects/SoundPlayer.h"
#include "game/battle/effects/SourceAnimStatePlayer.h"
#include "game/battle/effects/SpriteIndexPlayer.h"
#include "game/battle/effects/SpriteSplitPlayer.h"
#include "game/battle/effects/SpriteSwapPlayer.h"
#include "game/battle/effects/SpriteVectorPlayer.h"
#include "game/battle/effects/SpriteVectorSetPlayer.h"
#include "game/battle/effects/SteppedFadePlayer.h"
#include "game/battle/effects/TextureCopyPlayer.h"
#include "game/battle/effects/TextureScrollPlayer.h"
#include "game/battle/effects/TimedSwitchPlayer.h"
#include "game/battle/effects/UnitCheckPlayer.h"

namespace game {
namespace {

// One row of the table. Its members are all usable in constant expressions, which is what lets the
// whole table be constexpr and ready before any start-up code runs.
struct KindEntry {
    // Views a string literal, which lives as long as the program, so the row owns no memory.
    std::string_view name;
    // The number also reaches the player's constructor, and EffectPlayer compares it with its own
    // literals for companion handling and the multi-sprite case. Changing a kind's value therefore
    // means checking those literals too.
    std::int32_t kind;
    // A plain function pointer, so that rows for different player classes share one type and stay
    // constant.
    std::unique_ptr<EffectPlayer> (*make)(std::int32_t kind);
};

// Gives every player class a factory of the same signature, which the table needs because a
// constructor's address can't be taken. Player must derive from EffectPlayer and be constructible
// from a kind. The caller owns the result, and deleting it through the base is well defined
// because EffectPlayer's destructor is virtual.
template <typename Player>
std::unique_ptr<EffectPlayer> MakePlayer(std::int32_t kind) {
    // The unique_ptr to the derived class converts to one to the base on return. The kind is
    // passed on so that GetKind reports the row's number instead of the default 0.
    return std::make_unique<Player>(kind);
}

// The array's size is deduced from the rows, so adding one needs no count to be updated, only the
// player's header, its kind constant and the row itself. Names should stay unique, as a second row
// with the same name could never be found by Find, though RegisterPlayers would still register it.
constexpr std::array kKindTable{
    KindEntry{"dissolve", EffectPlayerKinds::kDissolve, &MakePlayer<DissolvePlayer>},
    KindEntry{"flash-overlay", EffectPlayerKinds::kFlashOverlay, &MakePlayer<FlashOverlayPlayer>},
    KindEntry{"mosaic", EffectPlayerKinds::kMosaic, &MakePlayer<MosaicPlayer>},
    KindEntry{"fade-color", EffectPlayerKinds::kFadeColor, &MakePlayer<FadeColorPlayer>},
    KindEntry{"keyword-tint", EffectPlayerKinds::kKeywordTint, &MakePlayer<KeywordTintPlayer>},
    KindEntry{"overlay-texture", EffectPlayerKinds::kOverlayTexture, &MakePlayer<OverlayTexturePlayer>},
    KindEntry{"gradient-tint", EffectPlayerKinds::kGradientTint, &MakePlayer<GradientTintPlayer>},
    KindEntry{"scaled-float", EffectPlayerKinds::kScaledFloat, &MakePlayer<ScaledFloatPlayer>},
    KindEntry{"texture-scroll", EffectPlayerKinds::kTextureScroll, &MakePlayer<TextureScrollPlayer>},
    KindEntry{"sprite-vector", EffectPlayerKinds::kSpriteVector, &MakePlayer<SpriteVectorPlayer>},
    KindEntry{"highlight", EffectPlayerKinds::kHighlight, &MakePlayer<HighlightPlayer>},
    KindEntry{"sprite-vector-set", EffectPlayerKinds::kSpriteVectorSet, &MakePlayer<SpriteVectorSetPlayer>},
    KindEntry{"sprite-split", EffectPlayerKinds::kSpriteSplit, &MakePlayer<SpriteSplitPlayer>},
    KindEntry{"camera-offset-move", EffectPlayerKinds::kCameraOffsetMove,
              &MakePlayer<CameraOffsetMovePlayer>},
    KindEntry{"local-offset", EffectPlayerKinds::kLocalOffset, &MakePlayer<LocalOffsetPlayer>},
    KindEntry{"parent-offset", EffectPlayerKinds::kParentOffset, &MakePlayer<ParentOffsetPlayer>},
    KindEntry{"shake", EffectPlayerKinds::kShake, &MakePlayer<ShakePlayer>},
    KindEntry{"fixed-rotation", EffectPlayerKinds::kFixedRotation, &MakePlayer<FixedRotationPlayer>},
    KindEntry{"depth-offset", EffectPlayerKinds::kDepthOffset, &MakePlayer<DepthOffsetPlayer>},
    KindEntry{"sprite-swap", EffectPlayerKinds::kSpriteSwap, &MakePlayer<SpriteSwapPlayer>},
    KindEntry{"gradient-overlay", EffectPlayerKinds::kGradientOverlay, &MakePlayer<GradientOverlayPlayer>},
    KindEntry{"curve-offset", EffectPlayerKinds::kCurveOffset, &MakePlayer<CurveOffsetPlayer>},
    KindEntry{"after-image", EffectPlayerKinds::kAfterImage, &MakePlayer<AfterImagePlayer>},
    KindEntry{"texture-copy", EffectPlayerKinds::kTextureCopy, &MakePlayer<TextureCopyPlayer>},
    KindEntry{"pair-float", EffectPlayerKinds::kPairFloat, &MakePlayer<PairFloatPlayer>},
    KindEntry{"edge-fade-slide", EffectPlayerKinds::kEdgeFadeSlide, &MakePlayer<EdgeFadeSlidePlayer>},
    KindEntry{"stepped-fade", EffectPlayerKinds::kSteppedFade, &MakePlayer<SteppedFadePlayer>},
    KindEntry{"timed-switch", EffectPlayerKinds::kTimedSwitch, &MakePlayer<TimedSwitchPlayer>},
    KindEntry{"arc-move", EffectPlayerKinds::kArcMove, &MakePlayer<ArcMovePlayer>},
    KindEntry{"move-to-point", EffectPlayerKinds::kMoveToPoint, &MakePlayer<MoveToPointPlayer>},
    KindEntry{"arc-hop", EffectPlayerKinds::kArcHop, &MakePlayer<ArcHopPlayer>},
    KindEntry{"arc-move-object", EffectPlayerKinds::kArcMoveObject, &MakePlayer<ArcMoveObjectPlayer>},
    KindEntry{"sound", EffectPlayerKinds::kSound, &MakePlayer<SoundPlayer>},
    KindEntry{"move-object", EffectPlayerKinds::kMoveObject, &MakePlayer<MoveObjectPlayer>},
    KindEntry{"multi-unit-path", EffectPlayerKinds::kMultiUnitPath, &MakePlayer<MultiUnitPathPlayer>},
    KindEntry{"orbit", EffectPlayerKinds::kOrbit, &MakePlayer<OrbitPlayer>},
    KindEntry{"jump", EffectPlayerKinds::kJump, &MakePlayer<JumpPlayer>},
    KindEntry{"motion", EffectPlayerKinds::kMotion, &MakePlayer<MotionPlayer>},
    KindEntry{"multi-sprite", EffectPlayerKinds::kMultiSprite, &MakePlayer<MultiSpritePlayer>},
    KindEntry{"create-prefab", EffectPlayerKinds::kCreatePrefab, &MakePlayer<CreatePrefabPlayer>},
    KindEntry{"follow-object", EffectPlayerKinds::kFollowObject, &MakePlayer<FollowObjectPlayer>},
    KindEntry{"unit-check", EffectPlayerKinds::kUnitCheck, &MakePlayer<UnitCheckPlayer>},
    KindEntry{"behaviour-value", EffectPlayerKinds::kBehaviourValue, &MakePlayer<BehaviourValuePlayer>},
    KindEntry{"sprite-index", EffectPlayerKinds::kSpriteIndex, &MakePlayer<SpriteIndexPlayer>},
    KindEntry{"animator", EffectPlayerKinds::kAnimator, &MakePlayer<AnimatorPlayer>},
    KindEntry{"popup", EffectPlayerKinds::kPopup, &MakePlayer<PopupPlayer>},
    KindEntry{"popup-close", EffectPlayerKinds::kPopupClose, &MakePlayer<PopupClosePlayer>},
    KindEntry{"source-anim-state", EffectPlayerKinds::kSourceAnimState, &MakePlayer<SourceAnimStatePlayer>},
};

}  // namespace

// Matches the whole name exactly, case included: "mosaic" passes two rows and returns kMosaic at
// the third, while "Mosaic" or "mosaic-2" matches nothing. The scan is linear over a short table.
std::optional<std::int32_t> EffectPlayerKinds::Find(std::string_view name) {
    for (const KindEntry& entry : kKindTable)
        if (entry.name == name)
            return entry.kind;
    // An empty optional keeps an unknown name distinct from every number, including 0, which is
    // the kind a default-constructed EffectPlayer carries. Callers have to test the result before
    // using it.
    return std::nullopt;
}

// Passes over every row in table order, one registration each. No player is built here; that
// happens only when a registered callable is invoked.
void EffectPlayerKinds::RegisterPlayers() {
    // The callable takes no arguments, so the kind is bound into it along with the factory. Both
    // are captured by value, which leaves it independent of the loop's reference, and each
    // invocation builds a new player with its own settings and targets.
    for (const KindEntry& entry : kKindTable)
        EffectTrack::RegisterPlayer(entry.kind,
                                    [make = entry.make, kind = entry.kind] { return make(kind); });
}

}  // namespace game
