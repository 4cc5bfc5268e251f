#include "game/ui/managers/TouchPointer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/PointerInput.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/ITouchMarkerSource.h"

namespace game::managers {

namespace {
void PlayToggleSound() {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(CommonSe::Confirm);
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

void TouchPointer::Initialize() {
    states = std::make_unique<StateMachine<std::int32_t>>();
    states->AddState(0);
    states->AddState(
        1, [this] { EnterAppear(); }, [this] { UpdateAppear(); }, [this] { ExitAppear(); });
    states->AddState(2, nullptr, [this] { UpdateFadeIn(); });
    states->AddState(3, nullptr, [this] { UpdateFadeHold(); });
    states->AddState(
        4, [this] { EnterDisappear(); }, [this] { UpdateAppear(); }, [this] { ExitDisappear(); });
    states->ChangeState(1);
    if (spriteRig)
        spriteRig->ResetRig();
}

void TouchPointer::Dispose() {
    if (states)
        states->ClearStates();
    states.reset();
    if (spriteRig)
        spriteRig->ReleaseRig();
    CleanUp();
}

void TouchPointer::Open(bool silent) {
    if (!silent)
        PlayToggleSound();
    if (states)
        states->ChangeState(1);
}

void TouchPointer::Close(bool silent) {
    if (!silent)
        PlayToggleSound();
    if (states)
        states->ChangeState(4);
}

void TouchPointer::Show() {
    visibleFlag = true;
    SetVelocity({0.0f, 0.0f});
    fadeHold = 1.0f;
    if (states)
        states->ChangeState(2);
}

void TouchPointer::ShowIfFree() {
    if (tapMarker)
        return;
    ShowBase();
    if (states)
        states->ChangeState(2);
}

void TouchPointer::Reveal() {
    SetVelocity({0.0f, 0.0f});
    visibleFlag = false;
    ShowExtras(true);
    if (states)
        states->ChangeState(3);
}

void TouchPointer::Stop() {
    SetVelocity({0.0f, 0.0f});
    visibleFlag = false;
}

eng::Vector2 TouchPointer::TakeVelocity() {
    const eng::Vector2 taken = velocity;
    if (markerVelocity) {
        SetVelocity({0.0f, 0.0f});
        markerVelocity = false;
    }
    return taken;
}

void TouchPointer::MoveBy(eng::Vector2 vector) {
    if (vector.magnitude() > 1.0f)
        vector = vector.normalized();
    SetVelocity(vector);
}

void TouchPointer::FollowEntry() {
    if (!visibleFlag || tapMarker || !controller || !PointerInput::HasInstance())
        return;
    std::shared_ptr<PointerState> pointer;
    if (PointerInput::Instance()->TryGetPointer(controller->GetSourceIndex(), pointer) && pointer)
        SetVelocity(DirectionToward(pointer->position()));
}

void TouchPointer::ShowTapMarker(eng::GameObject* marker) {
    if (marker == nullptr)
        return;
    tapMarker = marker;
    marker->SetActive(true);
    const eng::Transform* parent = marker->transform()->parent();
    const eng::Vector3 at = parent != nullptr ? parent->localPosition() : eng::Vector3{};
    const float degrees = std::fmod(std::atan2(at.y, at.x) * eng::Mathf::Rad2Deg + 360.0f, 360.0f);
    // The nearest of 0, 90, 180, 270 and 360 degrees: right, up, left, down, right.
    const std::int32_t quarter = static_cast<std::int32_t>(std::lround(degrees / 90.0f)) % 4;
    static constexpr std::array<eng::Vector2, 4> kQuarterDirections{eng::Vector2(1, 0), eng::Vector2(0, 1),
                                                                    eng::Vector2(-1, 0), eng::Vector2(0, -1)};
    SetVelocity(kQuarterDirections[static_cast<std::size_t>(quarter)]);
    markerVelocity = true;
    markerTimer = touchSource != nullptr ? touchSource->GetMarkerDuration() : 0.0f;
}

void TouchPointer::HideTapMarker(eng::GameObject* marker) {
    tapMarker = nullptr;
    if (marker != nullptr)
        marker->SetActive(false);
}

void TouchPointer::ShowExtras(bool shown) {
    for (const eng::Ref<eng::GameObject>& extra : markerExtras)
        UiExtensions::SetObjectActive(extra.get(), shown);
}

void TouchPointer::CountDownMarker() {
    if (!tapMarker)
        return;
    markerTimer -= eng::Time::deltaTime();
    if (markerTimer >= 0.0f)
        return;
    tapMarker->SetActive(false);
    tapMarker = nullptr;
    ShowExtras(false);
    OnMarkerEnded();
}

void TouchPointer::Update() {
    MoveStep();
    // The animator plays by the frame's time while it is on (the engine leaves its stepping to its owner), so
    // the appear and disappear states run out before the state machine looks at them.
    if (animator && animator->isActiveAndEnabled())
        animator->Update(eng::Time::deltaTime());
    if (states)
        states->Update();
    CountDownMarker();
    LayoutArrows();
    RefreshRigVariant();
}

void TouchPointer::MarkerTick() {
    CountDownMarker();
}

eng::Vector2 TouchPointer::GetFacingPoint() const {
    if (velocity.x == 0.0f && velocity.y == 0.0f)
        return {0.0f, 0.0f};
    const eng::Vector2 unit = velocity.normalized();
    return {unit.x * kArrowRadius, unit.y * kArrowRadius};
}

void TouchPointer::LayoutArrows() {
    if (!visibleFlag || (velocity.x == 0.0f && velocity.y == 0.0f)) {
        UiExtensions::SetObjectActive(arrowRoot.get(), false);
        return;
    }
    UiExtensions::SetObjectActive(arrowRoot.get(), true);
    const eng::Vector2 facing = GetFacingPoint();
    const eng::Vector2 unit = facing.magnitude() > 0.0f ? facing.normalized() : eng::Vector2(0.0f, 0.0f);
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        eng::Transform* arrow = arrows[i].get();
        if (arrow == nullptr)
            continue;
        const float z = arrow->localPosition().z;
        if (i == 0) {
            arrow->set_localPosition(eng::Vector3(facing.x, facing.y, z));
            continue;
        }
        const float step = static_cast<float>((i - 1) / 2 + 1) * kArrowStep;
        const float radians = (i % 2 == 1 ? -step : step) * eng::Mathf::Deg2Rad;
        const float x = unit.x * kArrowRadius;
        const float y = unit.y * kArrowRadius;
        arrow->set_localPosition(eng::Vector3(x * std::cos(radians) - y * std::sin(radians),
                                              x * std::sin(radians) + y * std::cos(radians), z));
    }
}

void TouchPointer::SetBodyFrame(std::int32_t index) {
    if (spriteRig) {
        spriteRig->SelectPair(index);
        spriteRig->ShowVariant(visibleFlag);
    }
    if (index < 0)
        return;
    for (std::size_t part = 0; part < bodyImages.size(); ++part) {
        const std::vector<eng::Ref<eng::Sprite>>& sprites = bodySprites[part];
        eng::Sprite* sprite = static_cast<std::size_t>(index) < sprites.size()
                                  ? sprites[static_cast<std::size_t>(index)].get()
                                  : nullptr;
        for (const eng::Ref<eng::Image>& image : bodyImages[part])
            UiExtensions::SetSpriteSafe(image.get(), sprite);
    }
}

void TouchPointer::ShowBodyVariantA() {
    SetBodyFrame(0);
    SetBodyState(true);
}

void TouchPointer::ShowBodyVariantB() {
    SetBodyFrame(0);
    SetBodyState(false);
}

void TouchPointer::ShowBodyVariantC() {
    SetBodyFrame(1);
    SetBodyState(false);
}

void TouchPointer::SetMarked(bool on) {
    marked = on;
    UiExtensions::SetComponentActive(markImage.get(), on);
    for (const eng::Ref<eng::GameObject>& object : unmarkedObjects)
        UiExtensions::SetObjectActive(object.get(), !on);
}

void TouchPointer::PlaceRigAt(const eng::Transform* target) {
    if (spriteRig && target != nullptr)
        spriteRig->PlaceParts({target->position()});
}

void TouchPointer::PlaceRigBetween(const eng::Transform* a, const eng::Transform* b) {
    if (spriteRig && a != nullptr && b != nullptr)
        spriteRig->PlaceParts({a->position(), b->position()});
}

void TouchPointer::SetRigPosition(const eng::Vector3& position) {
    if (spriteRig)
        spriteRig->PlaceParts({position});
}

void TouchPointer::SetRigFlags(std::int32_t flags) {
    if (spriteRig)
        spriteRig->SetFlags(flags);
}

void TouchPointer::RefreshRigVariant() {
    if (spriteRig)
        spriteRig->ShowVariant(visibleFlag);
}

void TouchPointer::HideNow() {
    if (controller)
        controller->set_enabled(false);
    if (animator)
        animator->set_enabled(false);
    gameObject()->SetActive(false);
    SetVelocity({0.0f, 0.0f});
    visibleFlag = false;
}

void TouchPointer::PlayAnimatorState(const char* state, float normalizedTime) {
    if (!animator)
        return;
    animator->Play(state, 0, normalizedTime);
    animator->Update(0.0f);
}

void TouchPointer::EnterAppear() {
    gameObject()->SetActive(true);
    if (controller)
        controller->set_enabled(true);
    if (animator) {
        animator->set_enabled(true);
        if (animator->isActiveAndEnabled())
            PlayAnimatorState(kAppearState, 0.0f);
    }
}

void TouchPointer::UpdateAppear() {
    if (!animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f)
        states->ChangeState(0);
}

void TouchPointer::ExitAppear() {
    PlayAnimatorState(kAppearState, 1.0f);
    if (animator)
        animator->set_enabled(false);
}

void TouchPointer::UpdateFadeIn() {
    if (!fader)
        return;
    fader->set_alpha(Clamp01(fader->alpha() + kFadeRate * eng::Time::deltaTime()));
    if (fader->alpha() >= 1.0f)
        states->ChangeState(0);
}

void TouchPointer::UpdateFadeHold() {
    if (!fader)
        return;
    if (fadeHold == 1.0f && fader->alpha() < 1.0f) {
        fader->set_alpha(Clamp01(fader->alpha() + kFadeRate * eng::Time::deltaTime()));
        return;
    }
    fadeHold -= eng::Time::deltaTime();
    if (fadeHold > 0.0f)
        return;
    fadeHold = 0.0f;
    fader->set_alpha(Clamp01(fader->alpha() - kFadeRate * eng::Time::deltaTime()));
    if (fader->alpha() <= 0.0f)
        states->ChangeState(0);
}

void TouchPointer::EnterDisappear() {
    if (controller)
        controller->set_enabled(false);
    if (animator) {
        animator->set_enabled(true);
        PlayAnimatorState(kDisappearState, 0.0f);
    }
    SetVelocity({0.0f, 0.0f});
    visibleFlag = false;
}

void TouchPointer::ExitDisappear() {
    if (animator)
        animator->set_enabled(false);
    gameObject()->SetActive(false);
    SetVelocity({0.0f, 0.0f});
    visibleFlag = false;
}

}  // namespace game::managers
