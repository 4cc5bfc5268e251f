#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/units/UnitSpriteAnimation.h"

namespace eng {
class GameObject;
class Sprite;
}  // namespace eng

namespace game {

class BattleSpriteRenderer;
class BattleUnitSpriteAnimator;
class ConditionRecord;
class HorizontalShaker;
class StatusMarker;
class StatusMarkerAnimator;
class UnitMotionController;
class UnitFollowerSprite;
class UnitOverlay;

// The scene component of one battle unit: its body sprite and shadow, the stack of markers (only the first
// shows), the status marker, keyed position offsets summed onto the offset root, and a fade of the unit's
// opacity on the engine clock. The frame update does the full work only while a fade runs, the motion is in
// a locked kind (8 or 9) or alwaysAnimate is set. It is the ActorView its actor moves. The subclasses add
// what one kind of unit needs (PartyUnitView, EnemyUnitView).
class BattleUnitView : public eng::MonoBehaviour, public ActorView {
public:
    enum FadeMode : std::int32_t { kNoFade = 0, kFadingIn = 1, kFadingOut = 2 };

    BattleUnitView();
    ~BattleUnitView() override;

    // The pre-set-up hook, the quad of the body with its anchor and offset pairs, then the status marker
    // hidden and the follower sprite prepared and hidden.
    void Setup(std::int32_t width, std::int32_t height, eng::Vector2 anchor, eng::Vector2 offset);
    void SetupQuad(std::int32_t width, std::int32_t height, eng::Vector2 anchor, eng::Vector2 offset);
    void SetSprite(eng::Sprite* sprite);
    // The motion controller's actor; null without a controller or actor.
    ActorStateMachineBase* GetAnimator() const;
    ActorStateMachineBase* GetActorMachine() const override { return GetAnimator(); }

    // A duration of 0 acts at once and leaves no fade running.
    void FadeOut(float duration);
    void FadeIn(float duration);
    void StopFade();
    void UpdateFade();
    void ApplyAlpha(float value);
    bool IsFading() const { return fadeMode != kNoFade; }
    bool IsBusy() const;

    void SetStatusMarkerShown(bool shown);
    void HideStatusMarker();
    void CreateStatusMarkerAnimator();
    void SetStatusMarkerTarget(eng::Object* target);
    StatusMarkerAnimator* GetStatusMarkerAnimator() const { return statusMarkerAnimator.get(); }

    void AddMarker(eng::Component* marker);
    // Drops one destroyed marker at the head, then shows exactly the first.
    void RefreshMarkers();

    void SetOffset(std::int32_t key, const eng::Vector3& offset) { offsets[key] = offset; }
    eng::Vector3 GetOffset(std::int32_t key) const;
    eng::Vector3 GetTotalOffset() const;
    // With depthFromHeight, z follows y: y in -depthRangeY..depthRangeY maps to -depthRangeZ..depthRangeZ.
    void UpdateDepth();

    // The guard and cover items a condition puts on the unit: the action tasks show an active guard item as
    // the guard mark and use up an active cover item (made inactive, and hidden on a party member) as the
    // cover mark.
    enum class ItemKind : std::int32_t { kGuard = 0, kCover = 1 };
    struct AttachedItem {
        ItemKind kind = ItemKind::kGuard;
        bool active = true;
        bool shown = true;
    };
    void AttachItem(ItemKind kind) { attachedItems.push_back({kind, true, true}); }
    bool HasActiveItem(ItemKind kind) const;
    // Makes the first active item of the kind inactive (and hides it when asked); false when none is active.
    bool UseUpItem(ItemKind kind, bool hide);
    // The text of the unit's gauge (the command that keeps the targets' gauges shows its own there).
    std::string gaugeText;
    // Set while the unit shows no reaction to an unaffected weapon strike (the weapon proc task skips it).
    bool skipFlag = false;

    // Shows the mark of a condition on the unit: the status marker with the condition's id and the name of
    // the first record of the list that carries the id (its text 0 as the message table gives it, the text
    // itself when the table lacks it); 0 clears the mark.
    virtual void ShowConditionState(const std::vector<const ConditionRecord*>& conditions, std::int32_t id);

    void Update() override;
    // The body's material instance and strip go with the view.
    void OnDestroy() override;

    // --- ActorView ---------------------------------------------------------------------------------------
    eng::Vector3 GetActorLocalPosition() const override;
    void SetActorLocalPosition(const eng::Vector3& position) override;
    float GetBodyWidth() const override;
    bool IsEnemyView() const override { return false; }
    eng::Renderer* GetBodyRenderer() const override;
    void RequestIdleMotion() override;
    // Ready while no fade plays (a fade always ends; the locked motion kinds that also make the view busy
    // may last a whole battle, so they are not waited on).
    bool IsReady() const override { return !IsFading(); }

    float depthRangeY = 0.0f;
    float depthRangeZ = 0.0f;
    bool alwaysAnimate = false;
    // Set while the view stands beside a unit it is bound to (the actor's step beside a linked unit, which
    // clears it when the step ends).
    bool flipState = false;
    eng::Ref<BattleSpriteRenderer> body;
    eng::Ref<HorizontalShaker> shaker;
    // The unit's motion controller (the unit owns it).
    UnitMotionController* motion = nullptr;
    eng::Ref<BattleSpriteRenderer> shadow;
    // A second body part drawn over the body, and the overlay shown while the unit casts; null for none.
    eng::Ref<BattleSpriteRenderer> secondRenderer;
    eng::Ref<UnitOverlay> overlay;
    std::vector<eng::Ref<eng::Component>> markers;
    eng::Ref<eng::GameObject> offsetRoot;
    eng::Ref<StatusMarker> statusMarker;
    std::map<std::int32_t, eng::Vector3> offsets;
    float fadeStart = 0.0f;
    float fadeDuration = 0.0f;
    float alpha = 1.0f;
    float fadeProgress = 0.0f;
    std::int32_t fadeMode = kNoFade;
    bool statusMarkerShown = false;
    std::unique_ptr<StatusMarkerAnimator> statusMarkerAnimator;
    std::string statusMarkerText;
    std::int32_t statusMarkerId = -1;
    bool depthFromHeight = false;
    // The battle's shared effect parts by part name (the spawner's table); null until it hands them over.
    const std::map<std::string, eng::GameObject*>* effectParts = nullptr;
    std::vector<AttachedItem> attachedItems;
    // Where the unit's sprite stood (local) when a kind-15 command struck its pose.
    eng::Vector3 savedLocalPosition;
    // The unit's sprite set and the clip it plays (the spawner hands the set over).
    UnitSpriteAnimation spriteAnimation;
    // The frame animators of the body and of a second body part (null for none); the actors play the
    // unit's named animations on them.
    std::unique_ptr<BattleUnitSpriteAnimator> bodyAnimator;
    std::unique_ptr<BattleUnitSpriteAnimator> secondAnimator;
    // The part layer: a sprite following the body, hidden until a condition shows it; and whether the view
    // draws its parts with their per-frame offsets.
    eng::Ref<UnitFollowerSprite> followerSprite;
    bool hasPartLayers = false;
    std::string TypeName() const override { return "BattleUnitView"; }

protected:
    // Called by the frame update when the view's transform reports a change (its changed flag, which the
    // update then clears; a new view's transform starts changed).
    virtual void OnTransformChanged() {}
    virtual void OnBeforeSetup() {}

private:
    bool TakeTransformChange();
};

}  // namespace game
