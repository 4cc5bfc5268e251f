#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"

namespace game {

// A frame-by-frame animation on one sprite renderer: named sprite lists, one pass of `duration` seconds
// through the current list (mapped by a timing function), played once or looped. Not a component: its
// owner calls Tick once per frame.
class SpriteFrameAnimation {
public:
    using Timing = std::function<float(float)>;
    // The shared default timing: progress equals normalised time.
    static float Linear(float t) { return t; }

    virtual ~SpriteFrameAnimation() = default;

    // Binds the renderer, forgets every animation and enables ticking.
    void Initialize(eng::SpriteRenderer* renderer);
    // Stores (or replaces) the list; the first one added becomes current. Answers SetAnimation(current).
    bool AddAnimation(const std::string& name, std::vector<eng::Sprite*> sprites);
    void ClearAnimations() { spritesByName_.clear(); }
    const std::vector<eng::Ref<eng::Sprite>>* GetSprites(const std::string& name) const;
    // A known name becomes current: an empty list stops the clock and shows nothing, otherwise its final
    // sprite shows; true. An unknown name writes a debug line and answers false.
    bool SetAnimation(const std::string& name);
    void PlayLooped(const std::string& name) { Play(name, true); }
    void PlayOnce(const std::string& name) { Play(name, false); }
    void RestartLooped() { Play(currentName, true); }
    void RestartOnce() { Play(currentName, false); }
    void Stop();
    virtual void Seek(float t);
    // floor(count * timing(time / duration)), at most count - 1; 0 when duration is 0.
    std::int32_t CurrentFrameIndex() const;
    virtual void ApplyFrame();
    virtual void SetSprite(eng::Sprite* sprite);
    // Advances the clock by the frame time (seconds) and shows the frame.
    virtual void Tick(float deltaSeconds);

    float duration = 0.4f;
    float time = 0.0f;
    bool playing = false;
    bool loop = true;
    bool finished = false;
    Timing timing = &SpriteFrameAnimation::Linear;
    std::string currentName;
    bool enabled = false;
    // The renderer the frames are shown on.
    eng::SpriteRenderer* GetTarget() const { return target_.get(); }

protected:
    const std::vector<eng::Ref<eng::Sprite>>* CurrentList() const { return GetSprites(currentName); }
    std::vector<eng::Ref<eng::Sprite>>* MutableSprites(const std::string& name) {
        const auto it = spritesByName_.find(name);
        return it == spritesByName_.end() ? nullptr : &it->second;
    }
    eng::Ref<eng::SpriteRenderer> target_;

private:
    void Play(const std::string& name, bool looped);

    std::map<std::string, std::vector<eng::Ref<eng::Sprite>>> spritesByName_;
};

}  // namespace game
