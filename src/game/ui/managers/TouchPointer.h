#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/StateMachine.h"
#include "game/ui/managers/MovingScreenEntity.h"
#include "game/ui/managers/TouchInputBinding.h"
#include "game/ui/managers/TouchPointerRig.h"

namespace game {

class ITouchMarkerSource;

// In namespace game::managers: game::TouchPointer is a pointer state of the input services.
namespace managers {

// The on-screen pointer of the field's touch movement: a moving marker with five states (0 idle, 1 appear,
// 2 fade in, 3 fade in, hold and fade out, 4 disappear) played through its animator and canvas group, a tap
// marker shown for the touch source's marker time, direction arrows around its heading and body parts painted
// from sprite sets by index. The field's touch movement binds its touch events to these operations. Main
// thread only.
class TouchPointer : public MovingScreenEntity {
public:
    static constexpr std::int32_t kBodyParts = 5;
    static constexpr float kFadeRate = 5.0f;
    static constexpr float kArrowRadius = 200.0f;
    static constexpr float kArrowStep = 22.5f;
    static constexpr const char* kAppearState = "Appear";
    static constexpr const char* kDisappearState = "Disappear";

    void Initialize();
    void Dispose();
    void Open(bool silent);
    void Close(bool silent);
    void Show();
    void ShowIfFree();
    void Reveal();
    void Stop();
    // The velocity; one taken from a tap marker is taken once (zeroed after it is read).
    eng::Vector2 TakeVelocity();
    void MoveBy(eng::Vector2 vector);
    void FollowEntry();
    void ShowTapMarker(eng::GameObject* marker);
    void HideTapMarker(eng::GameObject* marker);
    void Update() override;
    void LayoutArrows();
    void SetBodyFrame(std::int32_t index);
    void ShowBodyVariantA();
    void ShowBodyVariantB();
    void ShowBodyVariantC();
    void SetMarked(bool on);
    void PlaceRigAt(const eng::Transform* target);
    void PlaceRigBetween(const eng::Transform* a, const eng::Transform* b);
    void SetRigPosition(const eng::Vector3& position);
    void SetRigFlags(std::int32_t flags);
    void RefreshRigVariant();
    void HideNow();
    void MarkerTick() override;

    eng::Vector2 GetFacingPoint() const override;
    // The body's state, told by the variant operations.
    virtual void SetBodyState(bool variantA) { bodyVariantA = variantA; }

    std::int32_t CurrentState() const { return states ? states->CurrentKey() : -1; }

    std::string TypeName() const override { return "TouchPointer"; }

    eng::Ref<TouchInputBinding> controller;
    bool visibleFlag = false;
    eng::Ref<TouchPointerRig> spriteRig;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::CanvasGroup> fader;
    float fadeHold = 0.0f;
    std::vector<eng::Ref<eng::GameObject>> markerExtras;
    eng::Ref<eng::GameObject> arrowRoot;
    std::vector<eng::Ref<eng::Transform>> arrows;
    std::array<std::vector<eng::Ref<eng::Image>>, kBodyParts> bodyImages;
    std::array<std::vector<eng::Ref<eng::Sprite>>, kBodyParts> bodySprites;
    eng::Ref<eng::Image> markImage;
    std::vector<eng::Ref<eng::GameObject>> unmarkedObjects;
    eng::Ref<eng::GameObject> tapMarker;
    float markerTimer = 0.0f;
    bool markerVelocity = false;
    bool marked = false;
    bool bodyVariantA = false;
    ITouchMarkerSource* touchSource = nullptr;
    std::unique_ptr<StateMachine<std::int32_t>> states;

private:
    void EnterAppear();
    void UpdateAppear();
    void ExitAppear();
    void UpdateFadeIn();
    void UpdateFadeHold();
    void EnterDisappear();
    void ExitDisappear();
    void PlayAnimatorState(const char* state, float normalizedTime);
    void CountDownMarker();
    void ShowExtras(bool shown);
};

}  // namespace managers
}  // namespace game
