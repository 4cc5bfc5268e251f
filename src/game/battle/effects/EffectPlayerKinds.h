#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The player kinds by name, so that effect files can name a track's kind (`kind=flash-overlay`) as well as
// give its number, and the registration of each kind's player class on EffectTrack. Kind 13 (the highlight)
// is fixed by the effect data; the other material kinds take free ids of this table.
class EffectPlayerKinds {
public:
    static constexpr std::int32_t kDissolve = 1;
    static constexpr std::int32_t kFlashOverlay = 2;
    static constexpr std::int32_t kMosaic = 3;
    static constexpr std::int32_t kFadeColor = 5;
    static constexpr std::int32_t kKeywordTint = 6;
    static constexpr std::int32_t kOverlayTexture = 7;
    static constexpr std::int32_t kGradientTint = 8;
    static constexpr std::int32_t kScaledFloat = 9;
    static constexpr std::int32_t kTextureScroll = 10;
    static constexpr std::int32_t kSpriteVector = 12;
    static constexpr std::int32_t kHighlight = 13;
    static constexpr std::int32_t kSpriteVectorSet = 15;
    static constexpr std::int32_t kSpriteSplit = 16;
    static constexpr std::int32_t kCameraOffsetMove = 17;
    static constexpr std::int32_t kLocalOffset = 18;
    static constexpr std::int32_t kParentOffset = 19;
    static constexpr std::int32_t kShake = 20;
    static constexpr std::int32_t kFixedRotation = 21;
    static constexpr std::int32_t kDepthOffset = 22;
    static constexpr std::int32_t kSpriteSwap = 25;
    static constexpr std::int32_t kGradientOverlay = 4;
    static constexpr std::int32_t kCurveOffset = 14;
    static constexpr std::int32_t kAfterImage = 26;
    static constexpr std::int32_t kTextureCopy = 27;
    static constexpr std::int32_t kPairFloat = 29;
    static constexpr std::int32_t kEdgeFadeSlide = 30;
    static constexpr std::int32_t kSteppedFade = 32;
    static constexpr std::int32_t kTimedSwitch = 36;
    // The path movers: 28 and the three arc ids are fixed by the effect data; of those three, 24 carries
    // the target sprite, 35 hops onto a unit and 44 carries the handed object.
    static constexpr std::int32_t kArcMove = 24;
    static constexpr std::int32_t kMoveToPoint = 28;
    static constexpr std::int32_t kArcHop = 35;
    static constexpr std::int32_t kArcMoveObject = 44;
    static constexpr std::int32_t kSound = 38;
    // The other path movers: 11, 33 and 34 are fixed by the effect data; the multi-unit paths take 23, a
    // kind that keeps off companion sprites.
    static constexpr std::int32_t kMoveObject = 11;
    static constexpr std::int32_t kMultiUnitPath = 23;
    static constexpr std::int32_t kOrbit = 33;
    static constexpr std::int32_t kJump = 34;
    // The object, sprite and signal players: 37 is fixed by the effect data, the others take free ids (the
    // motions 31, which keeps off companion sprites as the units' own motions do). Kind 0 stays without a
    // player: effect files use it for timing tracks that apply nothing.
    static constexpr std::int32_t kMotion = 31;
    static constexpr std::int32_t kMultiSprite = 37;
    static constexpr std::int32_t kCreatePrefab = 39;
    static constexpr std::int32_t kFollowObject = 40;
    static constexpr std::int32_t kUnitCheck = 41;
    static constexpr std::int32_t kBehaviourValue = 42;
    static constexpr std::int32_t kSpriteIndex = 43;
    static constexpr std::int32_t kAnimator = 45;
    // The popup, popup-close and source-state players: the ids 1 to 45 are all taken and kind 0 is the
    // timing track, so they take the three ids after them; a track builds a player for each of 0 to 48.
    static constexpr std::int32_t kPopup = 46;
    static constexpr std::int32_t kPopupClose = 47;
    static constexpr std::int32_t kSourceAnimState = 48;

    // The kind a name stands for; none for a name the table lacks.
    static std::optional<std::int32_t> Find(std::string_view name);
    // Gives every kind of the table its player class; a track made after it builds them.
    static void RegisterPlayers();
};

}  // namespace game
