#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector.h"

namespace eng {
class GameObject;
class Material;
class Sprite;
class Texture;
class Transform;
}  // namespace eng

namespace game {

class BattleSpriteRenderer;
class EffectActionContext;
class EffectHitSource;

// One unit's path of the multi-unit path player: its curves, where it starts and ends (0 the unit sprite, 1
// the handed transform, 2 the fixed point, 3 the unit's parent, 4 the follow object), the points and offsets,
// the scale it may set, how long it runs (0.1 s when not positive) and how long it waits first. Its anchor
// code is the settings' pathAnchorCodes entry of the same index (0 without one).
struct EffectPathEntry {
    eng::AnimationCurve curveX = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    eng::AnimationCurve curveY = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::int32_t startMode = 0;
    std::int32_t endMode = 1;
    eng::Vector2 startPoint;
    eng::Vector2 endPoint;
    eng::Vector2 startOffset;
    eng::Vector2 endOffset;
    bool setScale = false;
    eng::Vector3 scale{1.0f, 1.0f, 1.0f};
    float duration = 0.0f;
    float delay = 0.0f;
};

// A placement of the follow-object player that replaces its own when the acting character's saved value
// equals count.
struct EffectFollowVariant {
    std::int32_t count = 0;
    std::int32_t anchorCode = 0;
    eng::Vector3 offset;
    eng::Vector3 rotation;
    eng::Vector3 scale{1.0f, 1.0f, 1.0f};
};

// The settings record of an effect track, one flat record for every player kind: the head and tail the
// track reads, the anchor codes ReplaceAnchor rewrites, and the two flags the effect player reads.
struct EffectTrackSettings {
    bool loop = false;
    bool skippable = false;
    bool keepAtEnd = false;
    bool commandOption = false;
    float startTime = 0.0f;
    float duration = 0.0f;
    eng::AnimationCurve timeCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // 0 the sprite list, 1 the sprite actor, 2 targetObject, 3 the single target sprite.
    std::int32_t targetKind = 0;
    eng::Ref<eng::GameObject> targetObject;
    bool mirrorTarget = false;
    std::string command;
    bool manualTime = false;
    bool startAtOnce = false;
    // The anchor codes of the move-object, arc-move, move-to-point, orbit and path sub-records.
    std::int32_t moveEndAnchorCode = 0;
    std::int32_t arcAnchorCode = 0;
    std::int32_t pointEndAnchorCode = 0;
    std::int32_t orbitAnchorCode = 0;
    std::vector<std::int32_t> pathAnchorCodes;
    bool keepsFacing = false;
    bool holdsObject = false;

    // What the material players write: the tint gradient and highlight colours, the flash values, the fade,
    // the tint, the scrolling curves, the overlay texture and its values, the scaled float, the mosaic cell
    // at the end of the window, the sprite shader vector and the dissolve.
    eng::Gradient gradient;
    float fadeMax = 1.0f;
    eng::Color flashColor{1.0f, 1.0f, 1.0f, 1.0f};
    eng::Color flashShade{0.0f, 0.0f, 0.0f, 0.0f};
    float flashSwitch = 1.0f;
    float flashLevel = 1.0f;
    eng::Color highlightColor{1.0f, 1.0f, 1.0f, 1.0f};
    eng::Color tintColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool gradientHalfMode = false;
    eng::AnimationCurve scrollCurveU;
    eng::AnimationCurve scrollCurveV;
    eng::Ref<eng::Texture> overlayTexture;
    std::array<float, 7> overlayParams{};
    std::int32_t overlayMode = 0;
    eng::Color overlayColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool overlayFlag = false;
    float overlayExtra = 0.0f;
    float floatScale = 1.0f;
    std::int32_t mosaicCell = 1;
    eng::Vector4 spriteVector;
    bool fadeReverse = false;
    float fadeActorAmount = 0.0f;
    eng::Ref<eng::Texture> dissolveTexture;
    eng::AnimationCurve dissolveCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // What the offset, shake, rotation and sprite-shape players read: the split shift per unit of value and
    // the height fraction where rows change direction; two plain values (the shake's amplitude is
    // paramFloat truncated); the offset curves and their end point or amplitude (offsetRelative: a
    // displacement from where the target stands; offsetLocal: in local space, or from the start for the
    // camera move; offsetMode 1: from the transform handed to the hook), the parent's end offset and the
    // object the camera move carries; the depth step, the sprite swapped in and the fixed rotation.
    float splitFactor = 0.0f;
    float splitRatio = 0.5f;
    std::int32_t paramInt = 0;
    float paramFloat = 0.0f;
    eng::AnimationCurve offsetCurveX = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    eng::AnimationCurve offsetCurveY = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool offsetRelative = false;
    bool offsetLocal = false;
    eng::Vector2 offset;
    std::int32_t offsetMode = 0;
    eng::Vector2 offsetEnd;
    eng::Ref<eng::GameObject> offsetObject;
    float depthOffset = 0.0f;
    eng::Ref<eng::Sprite> swapSprite;
    eng::Vector3 rotationEuler;

    // What the after-image, curve-offset (the offset curves and flags above), edge-fade and switch players
    // read: the after-images' cap, spacing, time limit, fade reference, lifetime and alpha factor; two values
    // written as floats; the edge slide's duration and margins (the offset curves carry it to offset); the
    // stepped fade's switch, peak and the value it signals; the timed switch's delay and on-time.
    std::int32_t imageCap = 0;
    float imageSpacing = 0.0f;
    float imageTimeLimit = 0.0f;
    float imageFadeReference = 0.0f;
    float imageLifetime = 0.0f;
    float imageAlpha = 0.0f;
    std::int32_t pairValueA = 0;
    std::int32_t pairValueB = 0;
    float edgeDuration = 0.0f;
    std::array<float, 4> edgeMargins{};
    bool steppedFade = false;
    float steppedPeak = 1.0f;
    std::int32_t steppedValue = 0;
    float switchDelay = 0.0f;
    float switchOnTime = 0.0f;

    // What the sound player plays.
    std::int32_t seId = 0;

    // What the path movers read. The arc: its curves, where it starts (0 the target sprite, 1 the handed
    // transform, 2 arcStartPoint, 3 the target's parent, 5 where the target stood at prepare) and ends (0
    // the target sprite, 1 and 4 the handed transform, 3 the parent, each with the anchor; 2 arcEndPoint, 5
    // the saved place), the fixed points and offsets, the scale it may set, whether it never falls, whether
    // it inverts the mirror, the parabola's height and whether a hop onto itself hops in place. The
    // move-to-point: its curves, modes (start 0 and 4 the target sprite, 1 the handed transform, 2 fixed, 3
    // the parent; end the same with the anchor, 1 and 4 the handed transform), points, offsets and scale.
    eng::AnimationCurve arcCurveX = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    eng::AnimationCurve arcCurveY = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::int32_t arcStartMode = 0;
    std::int32_t arcEndMode = 1;
    eng::Vector2 arcStartPoint;
    eng::Vector2 arcEndPoint;
    eng::Vector2 arcStartOffset;
    eng::Vector2 arcEndOffset;
    bool arcSetScale = false;
    eng::Vector3 arcScale{1.0f, 1.0f, 1.0f};
    bool arcNoFall = false;
    bool arcMirrorFlip = false;
    float arcHeight = 0.0f;
    bool arcHopInPlace = false;
    eng::AnimationCurve pointCurveX = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    eng::AnimationCurve pointCurveY = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::int32_t pointStartMode = 0;
    std::int32_t pointEndMode = 1;
    eng::Vector2 pointStart;
    eng::Vector2 pointEnd;
    eng::Vector2 pointStartOffset;
    eng::Vector2 pointEndOffset;
    bool pointSetScale = false;
    eng::Vector3 pointScale{1.0f, 1.0f, 1.0f};

    // The object mover: its curves, the object it carries, the start (0 the target sprite, 1 moveStartPoint)
    // and end (0 the handed transform, 1 moveEndPoint), the start's anchor code (the end's is
    // moveEndAnchorCode above), the points and offsets and whether it turns along the path at the end.
    eng::AnimationCurve moveCurveX = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    eng::AnimationCurve moveCurveY = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    eng::Ref<eng::GameObject> moveObject;
    std::int32_t moveStartAnchorCode = 0;
    std::int32_t moveStartMode = 0;
    std::int32_t moveEndMode = 0;
    eng::Vector2 moveStartPoint;
    eng::Vector2 moveEndPoint;
    eng::Vector2 moveStartOffset;
    eng::Vector2 moveEndOffset;
    bool moveFaceEnd = false;
    // The multi-unit paths: how many, the object whose movement the units follow once arrived, the entries.
    std::int32_t pathCount = 0;
    eng::Ref<eng::GameObject> pathFollowObject;
    std::vector<EffectPathEntry> pathEntries;
    // The orbit: its fly-in curves, the fly-in time (0.1 s when not positive) and the turns per second.
    eng::AnimationCurve orbitCurveX = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    eng::AnimationCurve orbitCurveY = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float orbitDuration = 0.0f;
    float orbitSpeed = 0.0f;
    // The jump: the return curves (A) and the outward ones (B), their times (0.1 s when not positive) and the
    // seconds spent on the handed unit.
    eng::AnimationCurve jumpCurveAX = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    eng::AnimationCurve jumpCurveAY = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    eng::AnimationCurve jumpCurveBX = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    eng::AnimationCurve jumpCurveBY = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float jumpDurationA = 0.0f;
    float jumpDurationB = 0.0f;
    float jumpWait = 0.0f;

    // The object players. The created prefab with its offset, rotation (Euler degrees) and scale; the
    // followed object (mode 0 a prefab made, 1 an existing object, 2 an empty object showing followFrames),
    // its anchor code, seconds per frame, offset, rotation, scale, flag and variants.
    eng::Ref<eng::GameObject> createObj;
    eng::Vector3 createOffset;
    eng::Vector3 createRotation;
    eng::Vector3 createScale{1.0f, 1.0f, 1.0f};
    std::int32_t followMode = 0;
    eng::Ref<eng::GameObject> followCreatePrefab;
    eng::Ref<eng::GameObject> followExisting;
    std::vector<eng::Ref<eng::Sprite>> followFrames;
    std::int32_t followAnchorCode = 0;
    float followFrameTime = 0.0f;
    eng::Vector3 followOffset;
    eng::Vector3 followRotation;
    eng::Vector3 followScale{1.0f, 1.0f, 1.0f};
    bool followFlag = false;
    std::vector<EffectFollowVariant> followVariants;
    // The motion player's motions (MotionNameTable ids), the particle sprites of the multi-sprite player
    // and the variation list entry that picks one, the sprite index shown on the actor, and the flag and
    // value handed to the units' condition behaviours.
    std::int32_t motionId = 0;
    std::int32_t endMotionId = 0;
    std::array<eng::Ref<eng::Sprite>, 6> multiSprites{};
    std::int32_t spriteIndex = 0;
    std::int32_t actorSpriteIndex = 0;
    bool behaviourFlag = false;
    std::int32_t behaviourValue = 0;
};

// The base of the effect players a track drives: the targets bound at set-up and the hooks Begin, Apply,
// ApplyLate and End call per target by the settings' target kind. Every hook does nothing here; a kind
// without a player class of its own is this base and applies nothing.
class EffectPlayer {
public:
    // The command word that keeps the hooks off companion sprites.
    static constexpr const char* kApplyActionCommand = "apply";

    EffectPlayer() = default;
    explicit EffectPlayer(std::int32_t kind) : kind_(kind) {}
    virtual ~EffectPlayer() = default;

    virtual void OnPrepare() {}
    virtual void OnBeginMaterial(eng::Material* /*material*/) {}
    virtual void OnBeginTransform(eng::Transform* /*transform*/) {}
    virtual void OnApplyTransform(eng::Transform* /*transform*/, float /*value*/, float /*time*/) {}
    virtual void OnApplyMaterial(eng::Material* /*material*/, float /*value*/, float /*time*/) {}
    virtual void OnLateTransform(eng::Transform* /*transform*/, float /*value*/, float /*time*/) {}
    virtual void OnLateMaterial(eng::Material* /*material*/, float /*value*/, float /*time*/) {}
    virtual void OnEndMaterial(eng::Material* /*material*/) {}
    virtual void OnEndTransform(eng::Transform* /*transform*/) {}
    virtual void OnBeginSprite(BattleSpriteRenderer* /*sprite*/) {}
    virtual void OnEndSprite(BattleSpriteRenderer* /*sprite*/) {}
    virtual bool QueryFlip() { return false; }
    virtual void OnNotify(bool /*flag*/) {}
    // Whether the hooks also run on a target's companion sprite: never for the kinds that move the unit
    // itself, nor for the apply-action command.
    virtual bool AffectsCompanion() const;

    // Stores the three and keeps the single target's local scale.
    void Bind(BattleSpriteRenderer* sprite, std::vector<BattleSpriteRenderer*> sprites,
              std::vector<BattleSpriteRenderer*> units);
    void Begin();
    void Apply(float value, float time);
    void ApplyLate(float value, float time);
    void End();

    std::int32_t GetKind() const { return kind_; }

    bool playSkippable = false;
    bool mirrored = false;
    bool alsoCompanion = true;
    bool flagB = false;
    std::int32_t valueA = 0;
    EffectTrackSettings settings;
    EffectActionContext* context = nullptr;
    // Whoever plays the effect for a hit (the one-shot player hands it on); null when none does.
    const EffectHitSource* hitSource = nullptr;
    BattleSpriteRenderer* targetSprite = nullptr;
    std::vector<BattleSpriteRenderer*> targetSprites;
    std::vector<BattleSpriteRenderer*> targetUnits;
    BattleSpriteRenderer* targetActor = nullptr;
    eng::Transform* parent = nullptr;
    eng::Vector3 savedScale{1.0f, 1.0f, 1.0f};

private:
    enum class Pass { Begin, Apply, Late, End };
    void Walk(Pass pass, float value, float time);
    void WalkSprite(Pass pass, BattleSpriteRenderer* sprite, float value, float time);
    void MirrorStep(bool flipped);

    std::int32_t kind_ = 0;
};

}  // namespace game
