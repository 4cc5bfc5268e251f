/*
 * Routines are states of a machine that the derived class builds; StartRoutine enters one and
 * RunState steps it. Animate and TurnStep advance the picture from the same timer, frame list and
 * frame counter, so a routine uses one of them at a time. The pose set must be in place before
 * frames are taken from it.
 */
#include "game/menu/grids/WalkingCharacter.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/menu/grids/PartyWalkScene.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/menu/save/PoseFrames.h"
#include "game/system/assets/ViewerSpriteSet.h"

namespace game::grids {

WalkingCharacter::WalkingCharacter() = default;
WalkingCharacter::~WalkingCharacter() = default;

void WalkingCharacter::StartRoutine(std::int32_t routine) {
    // BuildStates is pure virtual and cannot run from this class's constructor, so the first start
    // calls it; it must fill states_, which is used right after.
    if (states_ == nullptr)
        BuildStates();
    states_->ChangeState(routine);
}

std::int32_t WalkingCharacter::State() const {
    // A machine with no state entered reads as key 0, so it is asked first to keep "none" apart
    // from state 0.
    return states_ != nullptr && states_->HasCurrentState() ? states_->CurrentKey() : -1;
}

void WalkingCharacter::SetWalkFrames() {
    frames = PoseFrames::Of(set_.get(), PoseFrames::kWalking);
}

void WalkingCharacter::ShowFrame() {
    PoseFrames::Show(image.get(), frames, frameCounter);
}

void WalkingCharacter::SetSpriteSet(std::unique_ptr<ViewerSpriteSet> set) {
    // The former set is destroyed, but frames keeps its old entries until SetWalkFrames is called
    // again.
    set_ = std::move(set);
}

std::unique_ptr<ViewerSpriteSet> WalkingCharacter::CopyOfSet() const {
    return set_ != nullptr ? std::make_unique<ViewerSpriteSet>(*set_) : nullptr;
}

float WalkingCharacter::X() const {
    return transform()->localPosition().x;
}
float WalkingCharacter::Y() const {
    return transform()->localPosition().y;
}

void WalkingCharacter::SetX(float x) {
    const eng::Vector3 at = transform()->localPosition();
    transform()->set_localPosition({x, at.y, at.z});
}

void WalkingCharacter::SetY(float y) {
    const eng::Vector3 at = transform()->localPosition();
    transform()->set_localPosition({at.x, y, at.z});
}

bool WalkingCharacter::Playing() const {
    const PartyWalkScene* owner = scene.get();
    return eng::Alive(owner) && owner->Playing();
}

float WalkingCharacter::Delta() const {
    return eng::Time::deltaTime();
}

void WalkingCharacter::ShowFirst() {
    PoseFrames::Show(image.get(), frames, 0);
}

void WalkingCharacter::PauseBackdrop(bool paused) {
    if (ScrollingBackdrop* landscape = backdrop.get(); eng::Alive(landscape))
        landscape->paused = paused;
}

void WalkingCharacter::Animate(float frameTime) {
    timer += Delta();
    if (timer < frameTime)
        return;
    timer = 0.0f;
    ShowFrame();
    // The height follows the sprite now on the image, so this comes after ShowFrame; before it,
    // the raise would lag one frame behind.
    SetY(PoseFrames::Shows(image.get(), set_.get(), PoseFrames::kRaisedPose) ? PoseFrames::kRaise : 0.0f);
    ++frameCounter;
}

bool WalkingCharacter::RunState(bool goesOn) {
    // The machine is not stepped but keeps its state, so the routine resumes where it was.
    if (!goesOn)
        return false;
    if (states_ != nullptr)
        states_->Update();
    return true;
}

void WalkingCharacter::TurnStep(float frameTime, bool (*mirrored)(std::int32_t tick)) {
    timer += Delta();
    if (timer < frameTime)
        return;
    // Counted before the rule is asked, so mirrored sees ticks 1 to 4, never 0.
    ++ticks_;
    timer = 0.0f;
    ShowFrame();
    const eng::Vector3 scale = transform()->localScale();
    transform()->set_localScale({mirrored(ticks_) ? -1.0f : 1.0f, scale.y, scale.z});
    ++frameCounter;
    if (ticks_ >= 4) {
        phase_ = 3;
        // This replaces the walking frames with a single pose; walking on afterwards needs
        // SetWalkFrames again.
        frames = PoseFrames::One(set_.get(), PoseFrames::kFacingPose);
        ShowFirst();
        ticks_ = 0;
    }
}

bool WalkingCharacter::ShowsASprite() const {
    const eng::Image* shown = image.get();
    return eng::Alive(shown) && eng::Alive(shown->sprite());
}

bool WalkingCharacter::StandOnPoseEight() {
    // Repeated calls return true only for the one that changed the image, and the frame list and
    // counter stay as they were.
    if (!ShowsASprite() || PoseFrames::Shows(image.get(), set_.get(), PoseFrames::kStandingPose))
        return false;
    PoseFrames::ShowPose(image.get(), set_.get(), PoseFrames::kStandingPose);
    return true;
}

}  // namespace game::grids
