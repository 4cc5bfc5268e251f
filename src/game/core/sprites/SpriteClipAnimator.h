#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "game/core/sprites/AtlasSpriteIndex.h"
#include "game/core/sprites/SpriteClip.h"
#include "game/core/sprites/SpriteFrameAnimation.h"

namespace game {

// Frame animation with clips: per-frame offsets, mirrors, tints and alphas blended between frames, four
// play modes (0 once, 1 loop, 2 back and forth, 3 driven by SetProgress), follow-up clips and duration
// factors. The clip being played is this animator's own copy, so animators that share a table never turn
// each other's clips round. Its owner calls Tick once per frame. Main thread only.
class SpriteClipAnimator : public SpriteFrameAnimation {
public:
    // The default animation CopyStateFrom falls back to.
    static constexpr const char* kDefaultClipName = "down";

    // Stores the table and the sprite source, sets the material's blend pair by the table's kind and builds
    // every clip's sprite list (a sprite the source lacks is an empty entry). A null table is a
    // NullReferenceException.
    void Setup(std::shared_ptr<const SpriteClipTable> table, const AtlasSpriteIndex* source);

    // The clip of that name, with the overrides, made current; null when neither the table nor the running
    // event's script clips (kept once found, see ScriptClipSeams) have it. Asking again
    // for the current clip when it has a follow-up moves on to the follow-up (`name` is changed).
    const SpriteClip* ResolveClip(std::string& name, std::optional<std::int32_t> playMode,
                                  std::optional<float> durationFactor, std::optional<bool> flipOverride);
    void PlayLooped(const std::string& name);
    void PlayOnce(const std::string& name);
    // Plays with a duration factor; a name the table lacks does nothing.
    void Play(const std::string& name, float durationFactor);
    // Plays with the overrides; a name the table lacks is a KeyNotFoundException naming it.
    void Play(const std::string& name, std::optional<std::int32_t> playMode,
              std::optional<float> durationFactor, std::optional<bool> flipOverride = std::nullopt,
              Timing timingOverride = nullptr);
    // Takes the other's clip and clock when this table knows its clip; else shows the fallback (or the
    // default clip) stopped at its start, finished.
    void CopyStateFrom(const SpriteClipAnimator& other, const std::string& fallbackName);
    void ReverseCurrent();
    void AdvanceToNext();
    void SetDurationFactor(float factor);
    void SetMode(std::int32_t value);
    // Mode 3 only, while playing: moves the clock to p of a pass (a clip of duration 0 is an
    // InvalidOperationException).
    void SetProgress(float p);
    bool HasClip(const std::string& name) const;
    // The clip's own mode; KeyNotFoundException for a clip the table lacks.
    std::int32_t GetClipMode(const std::string& name) const;
    // The current clip or its follow-up has that name.
    bool IsPlaying(const std::string& name) const;
    const eng::Vector3& GetOffsetScale() const { return offsetScale_; }
    void SetOffsetScale(const eng::Vector3& value) { offsetScale_ = value; }
    const SpriteClip* GetCurrentClip() const { return currentClip_ ? &*currentClip_ : nullptr; }
    const std::shared_ptr<const SpriteClipTable>& GetClipTable() const { return clipTable_; }
    const AtlasSpriteIndex* GetSpriteSource() const { return spriteSource_; }

    void Seek(float t) override;
    void ApplyFrame() override;
    void SetSprite(eng::Sprite* sprite) override;
    void Tick(float deltaSeconds) override;

    bool flip = false;
    std::int32_t mode = 0;
    std::int32_t loopCount = 0;
    // Told after each applied frame whether the sprite changed.
    std::function<void(bool)> spriteChanged;

private:
    void StartResolved(const std::string& name);
    void ApplyFrameDetails(std::int32_t index);
    void BuildList(const SpriteClip& clip);
    // A clip of the running event's script, from the cache or found and cached now; null when none.
    const SpriteClip* FindScriptClip(const std::string& name);

    std::shared_ptr<const SpriteClipTable> clipTable_;
    const AtlasSpriteIndex* spriteSource_ = nullptr;
    std::optional<SpriteClip> currentClip_;
    std::map<std::string, SpriteClip> clipCache_;
    eng::Vector3 offsetScale_{0.0f, 0.0f, 0.0f};
};

}  // namespace game
