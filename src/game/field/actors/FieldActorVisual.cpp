/*
 * Animates a field actor's sprite renderer and ties its motion to its movement. Setup builds the
 * animator from an appearance; MoveTo, SetFacing and PlayWalkMotion turn a direction into a motion
 * name and play or pose it; Update then advances the clip, hands it the step's progress and runs
 * the end action. The step and facing fields belong to FieldActor, so MoveTo and SetFacing call
 * the base first and read what it decided. Calls that go through Player throw before a Setup,
 * while Update, SetFacing and PlayWalkMotion tolerate a missing animator.
 */
#include "game/field/actors/FieldActorVisual.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "game/field/actors/FieldCharacterObject.h"
#include "game/field/actors/FieldTimingUtil.h"
#include "game/field/actors/SpriteSetting.h"

namespace game {

namespace {
// Seconds per tile at which a motion runs at its authored length; GetSpeedScale measures slower
// steps against it.
constexpr float kAuthoredStepSeconds = 0.48f;
}  // namespace

// Throws instead of returning null, so callers can use the reference unchecked. Methods that may
// run before the set-up test motionPlayer themselves.
SpriteClipAnimator& FieldActorVisual::Player() const {
    if (motionPlayer == nullptr)
        throw eng::NullReferenceException("The field actor '" + gameObject()->name() +
                                          "' has no motions before its set-up");
    return *motionPlayer;
}

// A name without an entry comes back unchanged, so the facing names work even before LoadMotionSet
// has filled the map.
std::string FieldActorVisual::Mapped(const char* name) const {
    const auto it = facingMotionNames.find(name);
    return it != facingMotionNames.end() ? it->second : std::string(name);
}

void FieldActorVisual::Setup(std::shared_ptr<FieldCharacterObject> newAppearance) {
    appearance = std::move(newAppearance);
    const SpriteAnimationPlayer* sprites =
        appearance != nullptr ? appearance->animationPlayer.get() : nullptr;
    if (sprites == nullptr || sprites->clips == nullptr)
        throw eng::NullReferenceException("The appearance of the field actor '" + gameObject()->name() +
                                          "' has no motion set");
    LoadMotionSet(sprites->clips, sprites->GetSprites());
    // The effect setting is optional. SetEffect gets a raw pointer, which appearance keeps alive
    // until the next Setup or Release.
    if (appearance->setting != nullptr)
        SetEffect(appearance->setting.get());
}

void FieldActorVisual::LoadMotionSet(std::shared_ptr<const SpriteClipTable> clips,
                                     const AtlasSpriteIndex* sprites) {
    // A fresh animator is made instead of refilling the old one, because ReplaceAppearance still
    // has to read the old one's state after this call.
    motionPlayer = std::make_shared<SpriteClipAnimator>();
    motionPlayer->Initialize(renderer.get());
    motionPlayer->Setup(std::move(clips), sprites);
    // Puts the four facings back to their own names, so a replacement entered under one of these
    // keys lasts until the next set-up.
    for (const char* name : {kDownMotion, kRightMotion, kLeftMotion, kUpMotion})
        facingMotionNames[name] = name;
}

void FieldActorVisual::ReplaceAppearance(std::shared_ptr<FieldCharacterObject> newAppearance) {
    // This second owner keeps the old animator alive while Setup puts a new one in motionPlayer.
    const std::shared_ptr<SpriteClipAnimator> old = motionPlayer;
    Setup(std::move(newAppearance));
    if (old == nullptr)
        return;
    // The state must be copied before the old animator is cleared. The facing's motion name goes
    // along as the one to show when the running motion cannot be carried over.
    motionPlayer->CopyStateFrom(*old, GetMotionNameForFacing(facing_));
    old->ClearAnimations();
}

void FieldActorVisual::ClearMotionFrames() {
    if (motionPlayer != nullptr)
        motionPlayer->ClearAnimations();
}

// A pending end action is dropped here without being run.
void FieldActorVisual::Release() {
    FieldActor::Release();
    appearance.reset();
    renderer = nullptr;
    motionPlayer.reset();
    motionEnd_ = nullptr;
}

// Horizontal is tested before vertical, and positive y means up. A zero direction matches none of
// the tests and gives the down motion.
std::string FieldActorVisual::GetMotionNameForFacing(const eng::Vector2& direction) const {
    const eng::Vector2 facing = ToFourWay(direction);
    const std::string down = Mapped(kDownMotion);
    if (facing.x > 0.0f)
        return Mapped(kRightMotion);
    if (facing.x < 0.0f)
        return Mapped(kLeftMotion);
    if (facing.y > 0.0f)
        return Mapped(kUpMotion);
    return down;
}

float FieldActorVisual::GetSpeedScale(std::optional<std::int32_t> speedKind) {
    // The scale stretches the clip's duration: 0.96 s per tile gives 2, so the clip takes twice as
    // long, while 0.24 s gives 0.5 and is raised to 1.
    return std::max(1.0f, FieldTimingUtil::GetSecondsPerTile(speedKind, 1.0f) / kAuthoredStepSeconds);
}

void FieldActorVisual::PlayMotionForSpeed(const std::string& name, std::optional<std::int32_t> speedKind) {
    const float scale = GetSpeedScale(speedKind);
    if (name.empty())
        return;
    SpriteClipAnimator& player = Player();
    // Playing the same motion again would restart it at each tile, so a running one just takes the
    // new scale and keeps its place. A motion that has stopped fails this test and is started
    // anew.
    if (player.IsPlaying(name) && player.playing) {
        player.SetDurationFactor(scale);
        if (onMotionRescaled)
            onMotionRescaled(scale);
        return;
    }
    player.Play(name, scale);
    // Update jumps a motion to its end when moving_ is set and the movement is over; clearing the
    // flag keeps that from cutting off the motion just started.
    moving_ = false;
    // Mode 1 is the looping mode, the one the bool overload of PlayMotion picks for true.
    if (loopMotion_)
        player.SetMode(1);
    if (onMotionPlayed)
        onMotionPlayed(name, scale);
}

void FieldActorVisual::ShowMotionPose(const std::string& name, float time) {
    SpriteClipAnimator& player = Player();
    player.Play(name, std::nullopt, std::nullopt);
    // A time of -1 becomes 1, the end of the clip, while 0 stays 0, its start.
    player.Seek(time < 0.0f ? 1.0f : time);
    moving_ = false;
}

void FieldActorVisual::PlayMotion(const std::string& name, std::optional<std::int32_t> mode,
                                  std::optional<float> speed, std::optional<std::int32_t> repeat,
                                  std::function<void()> onEnd) {
    // Play comes first: when it throws for an unknown motion, the earlier repeat count and end
    // action are still in place. On success both are replaced, and an earlier end action is
    // discarded unrun.
    Player().Play(name, mode, speed);
    motionRepeat_ = repeat;
    motionEnd_ = std::move(onEnd);
}

void FieldActorVisual::PlayMotion(const std::string& name, std::optional<bool> loop,
                                  std::optional<float> speed) {
    const std::optional<std::int32_t> mode =
        loop ? std::optional<std::int32_t>(*loop ? 1 : 0) : std::optional<std::int32_t>();
    // This overload is virtual, so a subclass that extends it, as FieldCharacter does for its
    // overlay, also receives the calls made with a bool.
    PlayMotion(name, mode, speed, std::nullopt, nullptr);
    // The flag is raised here but not lowered: a false or absent loop leaves loopMotion_ as it
    // was.
    if (mode && *mode == 1)
        loopMotion_ = true;
}

void FieldActorVisual::PlayMotionOver(const std::string& name, std::int32_t mode, float seconds,
                                      SpriteFrameAnimation::Timing timing) {
    SpriteClipAnimator& player = Player();
    const SpriteClip* clip =
        player.GetClipTable() != nullptr ? player.GetClipTable()->FindClip(name) : nullptr;
    // The factor is the wanted length over the clip's own: 2 s for a 0.5 s clip gives 4. A missing
    // clip, a zero duration or no seconds gives 1, which also avoids dividing by zero.
    const float factor =
        clip != nullptr && clip->duration > 0.0f && seconds > 0.0f ? seconds / clip->duration : 1.0f;
    player.Play(name, mode, factor, std::nullopt, std::move(timing));
    // A repeat count or end action left by an earlier PlayMotion would otherwise act on this
    // motion in Update.
    motionRepeat_ = std::nullopt;
    motionEnd_ = nullptr;
}

// Checks for the clip first, so a motion set without a pose leaves the current motion running.
void FieldActorVisual::PlayPoseMotionIfPresent() {
    if (motionPlayer != nullptr && motionPlayer->HasClip(kPoseMotion))
        motionPlayer->Play(kPoseMotion, 3, std::nullopt);
}

bool FieldActorVisual::IsPoseMotionCurrent() const {
    return Player().currentName == kPoseMotion;
}

// Needs the animator and throws without one; the overload without a name is the test for whether
// there is one.
bool FieldActorVisual::HasMotion(const std::string& name) const {
    return Player().HasClip(name);
}

const std::vector<eng::Ref<eng::Sprite>>* FieldActorVisual::GetMotionFrames(const std::string& name) const {
    return Player().GetSprites(name);
}

std::int32_t FieldActorVisual::GetMotionPlayMode(const std::string& name) const {
    return Player().GetClipMode(name);
}

// The reference points into the animator, so copy the name if a later call may start another
// motion or replace the animator.
const std::string& FieldActorVisual::GetCurrentMotionName() const {
    return Player().currentName;
}

bool FieldActorVisual::IsMotionPlaying() const {
    return Player().playing;
}

std::int32_t FieldActorVisual::GetLoopCount() const {
    return Player().loopCount;
}

// Outside of marking time, Update hands the animator the step's own progress each frame and so
// replaces a phase set here.
void FieldActorVisual::SetMotionPhase(float phase) {
    Player().SetProgress(phase);
}

void FieldActorVisual::SetMotionOffset(const eng::Vector3& offset) {
    Player().SetOffsetScale(offset);
}

eng::Vector3 FieldActorVisual::GetMotionOffset() const {
    return Player().GetOffsetScale();
}

void FieldActorVisual::MoveTo(eng::Vector3& target, std::optional<std::int32_t> speedKind,
                              const std::string& requestedMotion, bool loopMotion,
                              std::optional<eng::Vector2> stepVector, float duration) {
    // A request made during a step is dropped, with target left untouched.
    if (IsStepping())
        return;
    FieldActor::MoveTo(target, speedKind, requestedMotion, loopMotion, stepVector, duration);
    // Measures the step the base accepted, not the one requested. Rounding makes a leftover such
    // as 0.3 count as no movement, while a 16 unit step stays 16.
    const eng::Vector2 delta{static_cast<float>(eng::Mathf::RoundToInt(stepTo_.x - stepFrom_.x)),
                             static_cast<float>(eng::Mathf::RoundToInt(stepTo_.y - stepFrom_.y))};
    std::string motion;
    // Nothing moved. Without a looping request the current motion is left alone; with one the
    // actor walks on the spot, using its facing because there is no step direction to go by.
    if (delta.x == 0.0f && delta.y == 0.0f) {
        if (!loopMotion_)
            return;
        if (requestedMotion.empty()) {
            motionName_.clear();
            motion = GetMotionNameForFacing(facing_);
        } else {
            motionName_ = requestedMotion;
            motion = requestedMotion;
        }
    } else if (requestedMotion.empty()) {
        // Without a requested motion the actor turns to where it goes. The branch for a requested
        // motion leaves facing_ alone, so a named motion can play while moving in another
        // direction.
        motionName_.clear();
        motion = GetMotionNameForFacing(delta);
        // recentDirection_ keeps the whole step, diagonals included, whereas facing_ is reduced to
        // four ways.
        recentDirection_ = eng::Vector3{delta.x, delta.y, 0.0f};
        facing_ = ToFourWay(delta);
    } else {
        motionName_ = requestedMotion;
        motion = requestedMotion;
    }
    PlayMotionForSpeed(motion, speedKind);
}

void FieldActorVisual::SetFacing(const eng::Vector2& direction, bool showPose) {
    FieldActor::SetFacing(direction, showPose);
    // The facing itself is already stored by the base, so it can be set before the actor has its
    // motions.
    if (!showPose || motionPlayer == nullptr)
        return;
    const std::string name = GetMotionNameForFacing(facing_);
    if (name.empty())
        return;
    // A walk already running in this facing goes on; posing it would freeze it in mid-stride.
    if (motionPlayer->IsPlaying(name) && motionPlayer->playing)
        return;
    ShowMotionPose(name, -1.0f);
}

void FieldActorVisual::PlayWalkMotion(const eng::Vector2& direction, std::int32_t speedLevel) {
    if (motionPlayer == nullptr)
        return;
    PlayMotionForSpeed(GetMotionNameForFacing(direction), speedLevel);
    // PlayMotionForSpeed sets the looping mode just for a looping move request, and not at all
    // when it merely rescales, so the mode is set here in both cases.
    motionPlayer->SetMode(1);
}

void FieldActorVisual::Update() {
    if (motionPlayer != nullptr) {
        SpriteClipAnimator& player = *motionPlayer;
        player.Tick(eng::Time::deltaTime());
        // An actor marking time keeps its walk going where it stands.
        const bool markingTime = IsIdleStepping() && !IsStepping();
        if (!markingTime) {
            // With 0.12 s of a 0.48 s step done the progress is 0.25; an actor without a step
            // duration gets 1.
            player.SetProgress(stepDuration_ > 0.0f ? stepElapsed_ / stepDuration_ : 1.0f);
            // The step has ended since the flag was set, so the walk stops on its end frame unless
            // the request was a looping one.
            if (moving_ && !IsMoving() && !loopMotion_)
                player.Seek(1.0f);
        }
        // A repeat count ends a looping motion on its last frame; the end action runs once.
        if (motionRepeat_ && player.playing && player.loopCount >= *motionRepeat_)
            player.Seek(1.0f);
        if (motionEnd_ && !player.playing) {
            motionRepeat_.reset();
            // The member is emptied before the call, so an end action that starts another motion
            // with its own end action does not have that one wiped. The repeat count is cleared
            // beforehand for the same reason.
            std::exchange(motionEnd_, nullptr)();
        }
    }
    // A colour effect takes precedence: while it is active the fade is not advanced and resumes
    // from its state afterwards.
    if (effectActive_) {
        eng::Debug::Log("Field actor colour effect over " + std::to_string(fadeDuration_) + " s");
        UpdateColorEffect();
    } else if (fadeState_ != 0) {
        UpdateFade();
        ApplyAlpha(fadeValue_);
    }
    FieldActor::Update();
}

void FieldActorVisual::FadeIn(float duration) {
    // A timed fade replaces the stored action with an empty one before the base starts it; a
    // duration of zero or less leaves the action as it is. FadeOut does the same with its own
    // action.
    if (duration > 0.0f)
        fadeInAction_ = [] {};
    FieldActor::FadeIn(duration);
}

void FieldActorVisual::FadeOut(float duration) {
    if (duration > 0.0f)
        fadeOutAction_ = [] {};
    FieldActor::FadeOut(duration);
}

void FieldActorVisual::ApplyAlpha(float alpha) {
    SetRendererAlpha(renderer.get(), alpha);
    FieldActor::ApplyAlpha(alpha);
}

void FieldActorVisual::StartColorEffect(bool turnOn, float duration) {
    eng::Debug::Log("Field actor colour effect starts over " + std::to_string(duration) + " s");
    // With no duration the final state goes on the renderer at once. A timed effect reaches it
    // through UpdateColorEffect, which Update calls while effectActive_ is set.
    if (duration == 0.0f)
        ApplyColorEffect(renderer.get(), turnOn);
    FieldActor::StartColorEffect(turnOn, duration);
}

void FieldActorVisual::UpdateColorEffect() {
    FieldActor::UpdateColorEffect();
    // No on or off value is passed here, unlike the immediate case in StartColorEffect; the base
    // has just advanced the running effect.
    ApplyColorEffect(renderer.get(), std::nullopt);
}

void FieldActorVisual::ForEachMaterial(const MaterialAction& action) {
    FieldActor::ForEachMaterial(action);
    // The layer handed over is that of the actor's object, which need not be the layer of the
    // renderer's object.
    action(renderer->material(), gameObject()->layer());
}

void FieldActorVisual::SetSprite(eng::Sprite* sprite) {
    renderer->set_sprite(sprite);
}

// Tolerates a missing renderer, unlike the material setters below.
void FieldActorVisual::SetShader(const std::string& shader) {
    if (renderer)
        renderer->material()->set_shader(shader);
}

void FieldActorVisual::SetMaterialFloat(const std::string& property, float value) {
    renderer->material()->SetFloat(property, value);
}

void FieldActorVisual::SetMaterialFloat(int property, float value) {
    renderer->material()->SetFloat(property, value);
}

void FieldActorVisual::SetShaderParams(float a, float b, float c, float d) {
    SetMaterialFloat("_ParamA", a);
    SetMaterialFloat("_ParamB", b);
    SetMaterialFloat("_ParamC", c);
    SetMaterialFloat("_ParamD", d);
}

// The textures and the _OverlayOn switch belong together; ResetRenderState clears the three of
// them again.
void FieldActorVisual::SetOverlayTextures(eng::Texture* first, eng::Texture* second) {
    eng::Material* material = renderer->material();
    material->SetTexture("_OverlayTexA", first);
    material->SetTexture("_OverlayTexB", second);
    material->SetFloat("_OverlayOn", 1.0f);
}

void FieldActorVisual::ResetRenderState() {
    // The guard also covers SetLocalRotation and SetLocalScale, which use the renderer unchecked.
    // Both are virtual, so the reset reaches the extra renderers of a subclass.
    if (!renderer)
        return;
    eng::Material* material = renderer->material();
    material->SetTexture("_OverlayTexA", nullptr);
    material->SetTexture("_OverlayTexB", nullptr);
    material->SetFloat("_OverlayOn", 0.0f);
    SetLocalRotation(eng::Quaternion::identity());
    SetLocalScale(eng::Vector3{1.0f, 1.0f, 1.0f});
    SetCompanionLocalPosition(eng::Vector3{0.0f, 0.0f, 0.0f});
}

void FieldActorVisual::SetLocalScale(const eng::Vector3& scale) {
    // The scale goes on the parent, leaving the renderer's own transform alone; a renderer without
    // a parent is not scaled. The companion is scaled along, though SetLocalRotation does not turn
    // it.
    if (eng::Transform* parent = renderer->transform()->parent())
        parent->set_localScale(scale);
    if (effectCompanion && effectCompanion->renderer)
        if (eng::Transform* parent = effectCompanion->renderer->transform()->parent())
            parent->set_localScale(scale);
}

void FieldActorVisual::SetLocalRotation(const eng::Quaternion& rotation) {
    if (eng::Transform* parent = renderer->transform()->parent())
        parent->set_localRotation(rotation);
}

// Without a companion this gives zero and the setter does nothing, so callers can save and restore
// the position without checking.
eng::Vector3 FieldActorVisual::GetCompanionLocalPosition() const {
    return effectCompanion ? effectCompanion->transform()->localPosition() : eng::Vector3{};
}

void FieldActorVisual::SetCompanionLocalPosition(const eng::Vector3& position) {
    if (effectCompanion)
        effectCompanion->transform()->set_localPosition(position);
}

}  // namespace game
