/*
 * Keeps sprite lists by name and turns a clock into an index into the current one. Tick advances
 * the clock and ApplyFrame puts the indexed sprite on the renderer; both are virtual, as are Seek
 * and SetSprite, so a derived animator can extend each step.
 */
#include "game/core/sprites/SpriteFrameAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace game {

// An empty currentName lets the next added list become current.
void SpriteFrameAnimation::Initialize(eng::SpriteRenderer* renderer) {
    target_ = renderer;
    currentName.clear();
    spritesByName_.clear();
    enabled = true;
}

// Adding any list shows the current list's last sprite again.
bool SpriteFrameAnimation::AddAnimation(const std::string& name, std::vector<eng::Sprite*> sprites) {
    std::vector<eng::Ref<eng::Sprite>>& list = spritesByName_[name];
    list.assign(sprites.begin(), sprites.end());
    if (currentName.empty())
        currentName = name;
    return SetAnimation(currentName);
}

const std::vector<eng::Ref<eng::Sprite>>* SpriteFrameAnimation::GetSprites(const std::string& name) const {
    const auto it = spritesByName_.find(name);
    return it == spritesByName_.end() ? nullptr : &it->second;
}

bool SpriteFrameAnimation::SetAnimation(const std::string& name) {
    const auto* list = GetSprites(name);
    if (list == nullptr) {
        eng::Debug::Log(name + ": no such sprite animation");
        return false;
    }
    currentName = name;
    if (list->empty()) {
        playing = false;
        SetSprite(nullptr);
    } else {
        SetSprite(list->back().get());
    }
    return true;
}

// Shows nothing itself; the first frame appears with the next Tick.
void SpriteFrameAnimation::Play(const std::string& name, bool looped) {
    currentName = name;
    time = 0.0f;
    playing = true;
    loop = looped;
    finished = false;
}

void SpriteFrameAnimation::Stop() {
    if (!playing)
        return;
    playing = false;
    ApplyFrame();
}

// Stops the clock at the sought place, and does nothing when already stopped.
void SpriteFrameAnimation::Seek(float t) {
    if (!playing)
        return;
    playing = false;
    time = duration * std::clamp(t, 0.0f, 1.0f);
    ApplyFrame();
}

std::int32_t SpriteFrameAnimation::CurrentFrameIndex() const {
    const auto* list = CurrentList();
    const auto count = static_cast<std::int32_t>(list != nullptr ? list->size() : 0);
    std::int32_t index = 0;
    if (duration > 0.0f)
        index = static_cast<std::int32_t>(std::floor(static_cast<float>(count) * timing(time / duration)));
    // At time == duration, 4 frames give index 4, cut to 3. A missing or empty list gives -1,
    // which ApplyFrame rejects.
    return std::min(index, count - 1);
}

void SpriteFrameAnimation::ApplyFrame() {
    const auto* list = CurrentList();
    const std::int32_t index = CurrentFrameIndex();
    if (!target_ || list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->size())
        return;
    target_->set_sprite((*list)[static_cast<std::size_t>(index)].get());
}

void SpriteFrameAnimation::SetSprite(eng::Sprite* sprite) {
    if (target_)
        target_->set_sprite(sprite);
}

void SpriteFrameAnimation::Tick(float deltaSeconds) {
    if (!enabled || !playing)
        return;
    time += deltaSeconds;
    if (!loop) {
        finished = time > duration;
        if (finished)
            time = duration;
    } else if (time > duration) {
        // Keeps the overshoot: 0.45 against 0.4 continues at 0.05. One duration at most is taken
        // off per call.
        time -= duration;
    }
    ApplyFrame();
}

}  // namespace game
