/*
 * Runs one floating sprite from its placing to its removal. Init must come first, since it sets
 * the picture, the owning field and the start of the motion; Step then advances the motion each
 * frame until it reports the end. Leave only switches the state, which Step reads to begin the
 * fade.
 */
#include "game/menu/grids/FloatingSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/menu/grids/FloatingSpriteField.h"
#include "game/menu/grids/FloatingSpriteImage.h"

namespace game::grids {

namespace {

constexpr std::int32_t kSpriteFloating = 0;
constexpr std::int32_t kSpriteFading = 1;

}  // namespace

FloatingSprite::FloatingSprite() = default;
FloatingSprite::~FloatingSprite() = default;

void FloatingSprite::Init(eng::Sprite* picture, FloatingSpriteField* owner, const eng::Vector2& start) {
    if (FloatingSpriteImage* holder = image.get(); eng::Alive(holder) && picture != nullptr)
        holder->SetSprite(picture);
    BuildStates();
    field_ = owner;
    motion_.Begin(transform(), start, offset);
}

void FloatingSprite::BuildStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(kSpriteFloating);
    states_->AddState(kSpriteFading);
}

void FloatingSprite::Leave() {
    leaving_ = true;
    // Leave may come before Init has built the states.
    if (states_ == nullptr)
        BuildStates();
    states_->ChangeState(kSpriteFading);
}

void FloatingSprite::Step() {
    if (removed_)
        return;
    // A machine with no current state counts as floating.
    const bool fading =
        states_ != nullptr && states_->HasCurrentState() && states_->CurrentKey() == kSpriteFading;
    eng::Image* shown = eng::Alive(image.get()) ? image->image.get() : nullptr;
    if (motion_.Step(transform(), shown, scale, eng::Time::deltaTime(), fading, speed, lifetime, fadeTime))
        RemoveSelf();
}

void FloatingSprite::RemoveSelf() {
    // Set first, so that a further Step does nothing while the object awaits destruction. The
    // field destroys the object as it drops it; without a living field the sprite does so itself.
    removed_ = true;
    if (FloatingSpriteField* owner = field_.get(); eng::Alive(owner))
        owner->Remove(this);
    else
        eng::Object::Destroy(gameObject());
}

}  // namespace game::grids
