#include "game/menu/grids/FloatingSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/RandomUtil.h"
#include "game/menu/grids/FloatingSpriteField.h"
#include "game/menu/grids/FloatingSpriteImage.h"

namespace game::grids {

namespace {

constexpr std::int32_t kSpriteFloating = 0;
constexpr std::int32_t kSpriteFading = 1;
constexpr float kSpritePhaseStep = 0.1f;

}  // namespace

FloatingSprite::FloatingSprite() = default;
FloatingSprite::~FloatingSprite() = default;

void FloatingSprite::Init(eng::Sprite* picture, FloatingSpriteField* owner, const eng::Vector2& start) {
    if (FloatingSpriteImage* holder = image.get(); eng::Alive(holder) && picture != nullptr)
        holder->SetSprite(picture);
    BuildStates();
    age_ = 0.0f;
    field_ = owner;
    transform()->set_localPosition({start.x - offset.x, start.y - offset.y, 0.0f});
    phase_ = static_cast<float>(RandomUtil::Range(360));
    drift_ = RandomUtil::RangeFloat(0.5f);
}

void FloatingSprite::BuildStates() {
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(kSpriteFloating);
    states_->AddState(kSpriteFading, nullptr, [this] { FadeStep(); });
}

void FloatingSprite::Leave() {
    leaving_ = true;
    if (states_ == nullptr)
        BuildStates();
    states_->ChangeState(kSpriteFading);
}

void FloatingSprite::Step() {
    transform()->set_localScale({scale.x, scale.y, 0.0f});
    if (states_ != nullptr)
        states_->Update();
    // A completed fade has removed the sprite (it goes at the end of the frame).
    if (removed_)
        return;
    Move();
    TickLifetime();
}

void FloatingSprite::Move() {
    phase_ += kSpritePhaseStep;
    const eng::Vector3 at = transform()->localPosition();
    const float x = at.x - eng::Time::deltaTime() * speed;
    const float y = std::sin(phase_) + at.y + drift_;
    transform()->set_localPosition({x, y, 0.0f});
}

void FloatingSprite::TickLifetime() {
    age_ += eng::Time::deltaTime();
    if (age_ >= lifetime && !removed_)
        RemoveSelf();
}

void FloatingSprite::FadeStep() {
    fadeProgress_ += eng::Time::deltaTime() / fadeTime;
    const float alpha = 1.0f - std::clamp(fadeProgress_, 0.0f, 1.0f);
    eng::Image* shown = eng::Alive(image.get()) ? image->image.get() : nullptr;
    if (fadeProgress_ >= 1.0f) {
        if (eng::Alive(shown))
            shown->set_color({1.0f, 1.0f, 1.0f, 0.0f});
        RemoveSelf();
        return;
    }
    if (eng::Alive(shown))
        shown->set_color({1.0f, 1.0f, 1.0f, alpha});
}

void FloatingSprite::RemoveSelf() {
    removed_ = true;
    if (FloatingSpriteField* owner = field_.get(); eng::Alive(owner))
        owner->Remove(this);
    else
        eng::Object::Destroy(gameObject());
}

}  // namespace game::grids
