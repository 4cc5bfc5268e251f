/*
 * Stands an actor over tilted ground by placing a root object, raising a child under it and
 * pulling the actor's view root onto that child. Attach records the actor, its rest position and
 * an optional visual, SetAltitudeFromRules and SetBlend choose the height, and Project applies it.
 * Detach and Restore use the recorded rest position to undo the projection. Several methods first
 * ask whether the actor is its own visual, because hiding the visual would then hide the actor
 * itself.
 */
#include "game/field/actors/PerspectiveBillboard.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/data/hooks/FieldViewRules.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorVisual.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/actors/FieldObjectData.h"

namespace game {

namespace {
// The visual's own game object destroyed, where there is one left.
void DestroyGameObjectOf(eng::Component* component) {
    // Two references can lead to the same object, as when the actor is its own visual, and the
    // height child hangs under the root. What is already gone is skipped.
    if (component != nullptr && eng::Alive(component) && component->gameObject() != nullptr)
        eng::Object::Destroy(component->gameObject());
}
}  // namespace

PerspectiveBillboard::PerspectiveBillboard(eng::Transform* parent) {
    CreateObjects(parent);
}

PerspectiveBillboard::PerspectiveBillboard(FieldActor* actor, FieldActorVisual* visual,
                                           eng::Transform* parent, bool listen)
    : PerspectiveBillboard(parent) {
    Attach(actor, visual, listen);
}

void PerspectiveBillboard::CreateObjects(eng::Transform* parent) {
    root_ = parent;
    if (parent == nullptr)
        throw eng::NullReferenceException("A perspective billboard needs a parent object");
    parent->set_localScale({1.0f, 1.0f, 1.0f});
    parent->set_position({0.0f, 0.0f, 0.0f});
    eng::GameObject* height = eng::GameObject::Create(kHeightObjectName);
    height->transform()->SetParent(parent, false);
    height->transform()->set_localScale({1.0f, 1.0f, 1.0f});
    // This height is only a start value: each completed projection replaces it with the altitude.
    height->transform()->set_localPosition({0.0f, 1.0f, 0.0f});
    heightChild_ = height->transform();
}

void PerspectiveBillboard::DestroyObjects() {
    DestroyGameObjectOf(actor_.get());
    actor_ = nullptr;
    DestroyGameObjectOf(visual_.get());
    visual_ = nullptr;
    DestroyGameObjectOf(root_.get());
    root_ = nullptr;
    DestroyGameObjectOf(heightChild_.get());
    heightChild_ = nullptr;
}

void PerspectiveBillboard::Attach(FieldActor* actor, FieldActorVisual* visual, bool listen) {
    if (actor == nullptr || !eng::Alive(actor))
        throw eng::NullReferenceException("A perspective billboard was given no actor to attach");
    if (visual == nullptr && visual_)
        visual_->FadeOut(0.0f);
    actor_ = actor;
    visual_ = visual;
    // This must be read while the view root still stands where the flat view put it. Attaching
    // after a projection has moved it would record the moved place as the rest position.
    restPosition_ = actor->viewRoot ? actor->viewRoot->localPosition() : eng::Vector3{};
    // The cast gives null for a missing visual or one that is no listener, so with listen set an
    // earlier listener is dropped in those cases.
    if (listen)
        actor->SetFadeListener(dynamic_cast<IFieldFadeListener*>(visual));
    size_ = actor->GetObjectSize();
}

// The actor must be present; Project, Detach and Restore check that before they get here.
void PerspectiveBillboard::ScaleActor(const eng::Vector3& scale) const {
    FieldActor* actor = actor_.get();
    if (auto* sprite = dynamic_cast<IPerspectiveSprite*>(actor))
        sprite->SetLocalScale(scale);
    else if (actor->viewRoot)
        actor->viewRoot->set_localScale(scale);
}

void PerspectiveBillboard::ResetActorView() const {
    if (!actor_->viewRoot)
        return;
    ScaleActor({1.0f, 1.0f, 1.0f});
    actor_->viewRoot->SetLocalRotation(eng::Quaternion::identity());
    // The projection moved the view root over the tilted ground: it goes back where the flat view drew it.
    actor_->viewRoot->set_localPosition(restPosition_);
}

void PerspectiveBillboard::Detach() {
    if (actor_) {
        // The view is reset while actor_ is still set, because the reset reads it.
        ResetActorView();
        actor_->SetFadeListener(nullptr);
    }
    actor_ = nullptr;
    visual_ = nullptr;
}

void PerspectiveBillboard::Restore() {
    if (!actor_)
        return;
    ResetActorView();
    // Undoes what PlayAscend did for a character: the effect it hid comes back, and the renderer
    // it switched on goes off unless the actor draws itself with it.
    if (auto* character = dynamic_cast<FieldCharacter*>(actor_.get()); character != nullptr && visual_) {
        character->ShowEffect();
        if (visual_->renderer && !OwnVisual())
            visual_->renderer->set_enabled(false);
    }
}

bool PerspectiveBillboard::HasId(std::int32_t id) const {
    return actor_ && actor_->GetEntityData() != nullptr && actor_->GetEntityData()->id == id;
}

bool PerspectiveBillboard::OwnVisual() const {
    // The visual is cast to its actor base so that both pointers have the same type when compared.
    // No visual means false.
    return visual_ && static_cast<const FieldActor*>(visual_.get()) == actor_.get();
}

bool PerspectiveBillboard::VisualHasMotion(const std::string& name) const {
    return visual_ && visual_->HasMotion() && visual_->HasMotion(name);
}

void PerspectiveBillboard::SetAltitudeFromRules(float key) {
    altitudeKey_ = key;
    // The call fills in both ends of the range, so it has to come before SetBlend, which then puts
    // the altitude at the start height.
    ServiceHub::Instance().Exposed<FieldViewRules>().GetBillboardAltitudeRange(key, altitudeFrom_,
                                                                               altitudeTo_);
    SetBlend(0.0f);
    // The actor may be its own billboard visual (the player with the billboard motions): it keeps its look
    // and stays shown, being what the view draws.
    const bool own = OwnVisual();
    if (auto* actorVisual = dynamic_cast<FieldActorVisual*>(actor_.get());
        visual_ && actorVisual != nullptr) {
        // An actor without an appearance has none to hand on.
        if (actorVisual->appearance != nullptr && !own)
            visual_->ReplaceAppearance(actorVisual->appearance);
        // Frames are read after the appearance has been handed on, so the count describes the
        // visual as it now stands. A missing motion counts as 0 frames.
        const auto* frames = visual_->HasMotion() ? visual_->GetMotionFrames(kFrameMotion) : nullptr;
        frameCount_ = frames != nullptr ? static_cast<std::int32_t>(frames->size()) : 0;
    }
    if (!visual_)
        return;
    visual_->ApplyBodyHeight();
    if (!own)
        visual_->FadeOut(0.0f);
    if (VisualHasMotion(kAscendMotion))
        visual_->ShowMotionPose(kAscendMotion, -1.0f);
}

float PerspectiveBillboard::SetBlend(float b) {
    // With a range from 320 to 24, a blend of 0.25 gives 320 - 296 × 0.25 = 246, and a blend of 2
    // is clamped and gives 24.
    altitude_ = eng::Mathf::Lerp(altitudeFrom_, altitudeTo_, eng::Mathf::Clamp01(b));
    return altitude_;
}

float PerspectiveBillboard::AscendCurve(float t) {
    const float u = 1.0f - eng::Mathf::Clamp01(t);
    // Fast at first, then slowing: t 0.25 gives 0.4375 and t 0.5 gives 0.75.
    return 1.0f - u * u;
}

float PerspectiveBillboard::DescendCurve(float t) {
    const float u = eng::Mathf::Clamp01(t);
    // The mirror of the ascend curve, slow at first: t 0.5 gives 0.25.
    return u * u;
}

void PerspectiveBillboard::PlayDescend(float seconds) {
    const std::string name = kDescendMotion + motionSuffix_;
    if (VisualHasMotion(name))
        visual_->PlayMotionOver(name, 0, seconds, &DescendCurve);
}

void PerspectiveBillboard::PlayAscend(bool immediate, float seconds) {
    if (!visual_)
        return;
    // The companion is hidden and the renderer switched on before the motion is looked up, so both
    // happen even for a visual that lacks the motion.
    if (auto* character = dynamic_cast<FieldCharacter*>(actor_.get()))
        character->HideEffect();
    if (visual_->renderer)
        visual_->renderer->set_enabled(true);
    const std::string name = kAscendMotion + motionSuffix_;
    if (!VisualHasMotion(name))
        return;
    if (immediate)
        visual_->ShowMotionPose(name, -1.0f);
    else
        visual_->PlayMotionOver(name, 0, seconds, &AscendCurve);
}

void PerspectiveBillboard::SetMotionSet(bool plain) {
    // The suffix is kept for later plays, so the alternate set makes PlayDescend look for
    // "descend_alt".
    motionSuffix_ = plain ? "" : kAlternateSuffix;
    const std::string name = kAscendMotion + motionSuffix_;
    if (frameCount_ == 0 && VisualHasMotion(name))
        visual_->ShowMotionPose(name, -1.0f);
}

void PerspectiveBillboard::FadeOutVisual() {
    if (visual_ && !OwnVisual())
        visual_->FadeOut(0.0f);
}

void PerspectiveBillboard::DetachListener() {
    if (!actor_)
        return;
    if (IFieldFadeListener* listener = actor_->GetFadeListener()) {
        // The listener hears of the fade before it is dropped, as it gets no further word from
        // this actor afterwards.
        listener->OnFadeOutStarted(0.0f);
        actor_->SetFadeListener(nullptr);
    }
}

void PerspectiveBillboard::Project(const eng::Camera* camera, const eng::Vector3& scroll, float roll,
                                   const ProjectionSnapshot& s) {
    FieldActor* actor = actor_.get();
    if (actor == nullptr || !actor->isActiveAndEnabled())
        return;
    const eng::Vector3 p = actor->transform()->position();
    // The actor's own position decides this, not its view root, which an earlier projection may
    // have moved.
    if (p.x >= kParkedX)
        return;
    const eng::Vector3 v = actor->viewRoot ? actor->viewRoot->position() : p;
    const eng::Vector3 c = camera != nullptr ? camera->transform()->position() : eng::Vector3{};
    // The actor's offset from the camera, shifted by the scroll, is turned back by the roll.
    const eng::Vector3 r = eng::Quaternion::Euler(0.0f, 0.0f, -roll) *
                           eng::Vector3{scroll.x + p.x - c.x, scroll.y + p.y - c.y, 0.0f};
    // Only the shift caused by the roll is added to the view position. With roll 0 the terms
    // cancel, and dx and dy are simply v.x and v.y.
    const float dx = (r.x - scroll.x) - (p.x - c.x) + v.x;
    const float dy = (r.y - scroll.y) - (p.y - c.y) + v.y;
    // A field of view of 60 gives 1, and one of 30 gives 0.5.
    const float fz = s.fieldOfView / 60.0f;
    const float ratio = s.ratio;
    const float depth = s.depthScale;
    if (FieldActorVisual* visual = visual_.get()) {
        eng::Vector3 body;
        // The actor's renderer may sit off its view root; the same offset is added to the visual
        // so that the two bodies line up.
        if (auto* actorVisual = dynamic_cast<FieldActorVisual*>(actor); actorVisual && actorVisual->renderer)
            body = actorVisual->renderer->transform()->localPosition();
        visual->transform()->set_position(p);
        if (visual->viewRoot)
            visual->viewRoot->set_position(eng::Vector3{dx, dy, v.z} + body);
        if (visual->renderer) {
            eng::Transform* shown = visual->renderer->transform();
            shown->SetLocalRotation(s.viewRotation);
            const float k = ratio * fz * depth;
            shown->set_localScale({k, k, 1.0f});
        }
    }
    // Stretches the offset by 2 / ratio - 1: a dx of 100 stays 100 at ratio 1 and becomes 150 at
    // ratio 0.8. A ratio of 0 skips the division.
    const float sx = ratio != 0.0f ? dx + 2.0f * (dx / ratio - dx) : dx;
    const float sy = ratio != 0.0f ? dy + 2.0f * (dy / ratio - dy) : dy;
    // The flat y becomes depth on the ground. With no roll or scroll, ratio 1, p and v at (100,
    // 50) and focus at (60, 20), x is 40 + 100 + 5000 = 5140 and z is 30 + 50 = 80.
    eng::Vector3 ground{p.x - s.focus.x + sx + kProjectedOffset - scroll.x, 0.0f,
                        p.y - s.focus.y + sy - scroll.y};
    // A parked entity ignores its own position and stands at the fixed offset.
    if (actor->GetEntityData() != nullptr && actor->GetEntityData()->parked)
        ground = {kProjectedOffset, 0.0f, 0.0f};
    if (eng::Transform* root = root_.get()) {
        // The root moves before the height child's world position is read below, since the child
        // follows its parent.
        root->set_position(ground);
        root->SetLocalRotation(s.pivotRotation);
    }
    if (eng::Transform* height = heightChild_.get()) {
        const eng::Vector3 at = height->localPosition();
        // A new altitude from SetBlend or SetAltitude becomes visible only here, at the next
        // projection.
        height->set_localPosition({at.x, altitude_, at.z});
        if (actor->viewRoot) {
            actor->viewRoot->set_position(height->position());
            actor->viewRoot->SetLocalRotation(s.pivotRotation);
        }
    }
    // The actor's scale leaves out the ratio, unlike the visual's: at field of view 60 and depth
    // scale 1 it is 2.
    const float k = 2.0f * fz * depth;
    ScaleActor({k, k, 1.0f});
    // The listener is told again on each projection that gets this far, so one set in between
    // catches up without a fade.
    if (IFieldFadeListener* listener = actor->GetFadeListener()) {
        if (actor->gameObject()->activeSelf())
            listener->OnFadeInStarted(0.0f);
        else
            listener->OnFadeOutStarted(0.0f);
    }
}

}  // namespace game
