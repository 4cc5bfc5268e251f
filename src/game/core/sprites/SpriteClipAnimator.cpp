/*
 * Plays clips by keeping two parallel sequences in step: the frames of its own clip copy, and the
 * sprite list of the same name in the base class. The play calls go through ResolveClip, which
 * picks the clip and sets flip, duration and mode; they then start the clock and apply a frame.
 * Tick moves the clock in modes 0 to 2 and SetProgress in mode 3, and both end in ApplyFrame,
 * where one index selects the sprite and the frame details. Setup must come first, since without a
 * table no clip resolves.
 */
#include "game/core/sprites/SpriteClipAnimator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/core/sprites/ScriptClipSeams.h"

namespace game {

namespace {
// The material's blend factors (engine numbering) by the table's kind: alpha blending, additive.
constexpr std::int32_t kBlendByKind[2][2] = {{5, 10}, {1, 1}};

eng::Color Lerp(const eng::Color& a, const eng::Color& b, float t) {
    return eng::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                      a.a + (b.a - a.a) * t};
}
}  // namespace

void SpriteClipAnimator::Setup(std::shared_ptr<const SpriteClipTable> table, const AtlasSpriteIndex* source) {
    if (table == nullptr)
        throw eng::NullReferenceException("SpriteClipAnimator::Setup was given no clip table");
    clipTable_ = std::move(table);
    spriteSource_ = source;
    // Just these two kinds have a row in the blend table; with another kind the material keeps the
    // factors it has.
    if (target_ && (clipTable_->kind == 0 || clipTable_->kind == 1)) {
        eng::Material* material = target_->material();
        material->SetInt("_SrcBlend", kBlendByKind[clipTable_->kind][0]);
        material->SetInt("_DstBlend", kBlendByKind[clipTable_->kind][1]);
    }
    for (const SpriteClip& clip : clipTable_->clips)
        BuildList(clip);
}

// Adds one entry per frame, null for a missing sprite, so an index into the clip's frames is also
// valid in the sprite list. AddAnimation also shows the current list's last sprite until the next
// applied frame.
void SpriteClipAnimator::BuildList(const SpriteClip& clip) {
    std::vector<eng::Sprite*> sprites;
    sprites.reserve(clip.frames.size());
    for (const SpriteClipFrame& frame : clip.frames)
        sprites.push_back(spriteSource_ != nullptr ? spriteSource_->GetSprite(frame.spriteName) : nullptr);
    AddAnimation(clip.name, std::move(sprites));
}

// The returned pointer stays valid while other clips are cached, because a std::map does not move
// its elements. The sprite list is built here since Setup builds lists for the table's clips
// alone.
const SpriteClip* SpriteClipAnimator::FindScriptClip(const std::string& name) {
    if (const auto cached = clipCache_.find(name); cached != clipCache_.end())
        return &cached->second;
    const SpriteClip* found = ScriptClipSeams::Current().findClip(name);
    if (found == nullptr)
        return nullptr;
    // Kept by value: the script's list goes with its event, the animation it started may play on.
    const SpriteClip& kept = clipCache_.emplace(name, *found).first->second;
    BuildList(kept);
    return &kept;
}

const SpriteClip* SpriteClipAnimator::ResolveClip(std::string& name, std::optional<std::int32_t> playMode,
                                                  std::optional<float> durationFactor,
                                                  std::optional<bool> flipOverride) {
    if (clipTable_ == nullptr)
        return nullptr;
    const SpriteClip* clip = clipTable_->FindClip(name);
    if (clip == nullptr)
        clip = FindScriptClip(name);
    if (clip == nullptr)
        return nullptr;
    const std::string current = currentClip_ ? currentClip_->name : std::string();
    // Asking for the clip that is already current means moving on. With 'a' current and followed
    // by 'b', a request for 'a' resolves to 'b'. The follow-up is looked up in the table alone,
    // even for a script clip, and the exception leaves the playback state as it was.
    if (!clip->nextName.empty() && clip->name == current) {
        const SpriteClip* next = clipTable_->FindClip(clip->nextName);
        if (next == nullptr)
            throw eng::KeyNotFoundException("The follow-up clip '" + clip->nextName + "' of '" + clip->name +
                                            "' is not in the table");
        name = clip->nextName;
        clip = next;
    }
    // Overrides win over the clip's own values; a clip of 0.8 seconds with factor 0.5 runs for
    // 0.4.
    flip = flipOverride.value_or(clip->flip);
    duration = clip->duration * durationFactor.value_or(1.0f);
    mode = playMode.value_or(clip->mode);
    // A clip held reversed gives its sprite list its own order back before another copy is taken.
    if (currentClip_ && !currentClip_->forward)
        ReverseCurrent();
    currentClip_ = *clip;
    return clip;
}

// An unknown name returns before anything is changed, so the running clip plays on. The timing is
// reset because an earlier Play may have left its own.
void SpriteClipAnimator::PlayLooped(const std::string& requested) {
    std::string name = requested;
    if (ResolveClip(name, 1, std::nullopt, std::nullopt) == nullptr)
        return;
    timing = &SpriteFrameAnimation::Linear;
    currentName = name;
    time = 0.0f;
    playing = true;
    loop = true;
    finished = false;
    ApplyFrame();
}

void SpriteClipAnimator::PlayOnce(const std::string& requested) {
    std::string name = requested;
    if (ResolveClip(name, 0, std::nullopt, std::nullopt) == nullptr)
        return;
    timing = &SpriteFrameAnimation::Linear;
    currentName = name;
    time = 0.0f;
    playing = true;
    loop = false;
    finished = false;
    ApplyFrame();
}

void SpriteClipAnimator::Play(const std::string& requested, float durationFactor) {
    std::string name = requested;
    if (ResolveClip(name, std::nullopt, durationFactor, std::nullopt) == nullptr)
        return;
    timing = &SpriteFrameAnimation::Linear;
    StartResolved(name);
}

void SpriteClipAnimator::Play(const std::string& requested, std::optional<std::int32_t> playMode,
                              std::optional<float> durationFactor, std::optional<bool> flipOverride,
                              Timing timingOverride) {
    std::string name = requested;
    if (ResolveClip(name, playMode, durationFactor, flipOverride) == nullptr)
        throw eng::KeyNotFoundException("The sprite clip '" + requested + "' is not in the clip table");
    // An empty std::function throws when called, so a missing override becomes Linear before a
    // frame is applied.
    timing = timingOverride ? std::move(timingOverride) : Timing(&SpriteFrameAnimation::Linear);
    StartResolved(name);
}

// Expects ResolveClip to have set mode and the current clip. Modes 0 and 3 share a setup because
// neither wraps by itself; Tick tells them apart by leaving mode 3 alone.
void SpriteClipAnimator::StartResolved(const std::string& name) {
    switch (mode) {
        case 0:
        case 3:
            currentName = name;
            loopCount = 0;
            playing = true;
            loop = false;
            break;
        case 1:
            currentName = name;
            loopCount = 0;
            playing = true;
            loop = true;
            break;
        case 2:
            loopCount = 0;
            if (currentClip_ && !currentClip_->forward)
                ReverseCurrent();
            currentName = name;
            playing = true;
            loop = true;
            break;
        default:
            return;
    }
    time = 0.0f;
    finished = false;
    ApplyFrame();
}

void SpriteClipAnimator::CopyStateFrom(const SpriteClipAnimator& other, const std::string& fallbackName) {
    std::string name = other.currentName;
    // The sprite list must already exist here. ResolveClip may change the name to a follow-up, so
    // currentName takes the resolved name, and the other's duration then replaces the clip's own,
    // which carries its duration factor over.
    if (!name.empty() && GetSprites(name) != nullptr &&
        ResolveClip(name, other.mode, std::nullopt, other.flip) != nullptr) {
        currentName = name;
        duration = other.duration;
        time = other.time;
        playing = other.playing;
        loop = other.loop;
        finished = other.finished;
        ApplyFrame();
        return;
    }
    // HasClip looks in the table alone, so a fallback known just to the script gives way to the
    // default clip. When that does not resolve either, nothing changes.
    name = HasClip(fallbackName) ? fallbackName : std::string(kDefaultClipName);
    if (ResolveClip(name, std::nullopt, std::nullopt, std::nullopt) == nullptr)
        return;
    currentName = name;
    time = 0.0f;
    playing = false;
    loop = false;
    finished = true;
    ApplyFrame();
}

// Both sequences must turn together, or an index would pair a sprite with another frame's offset,
// tint and mirror.
void SpriteClipAnimator::ReverseCurrent() {
    if (!currentClip_)
        return;
    currentClip_->Reverse();
    if (auto* list = MutableSprites(currentClip_->name))
        std::reverse(list->begin(), list->end());
}

void SpriteClipAnimator::AdvanceToNext() {
    if (!currentClip_ || currentClip_->nextName.empty() || clipTable_ == nullptr)
        return;
    const SpriteClip* next = clipTable_->FindClip(currentClip_->nextName);
    if (next == nullptr)
        return;
    const SpriteClip old = *currentClip_;
    // A flip or mode that differs from the old clip's own is an override and is kept; otherwise
    // the follow-up's value takes over.
    if (flip == old.flip)
        flip = next->flip;
    if (mode == old.mode)
        mode = next->mode;
    // Carries the duration factor over: a 0.5 second clip played over 1.0 second, followed by a
    // 0.8 second clip, gives 1.0 * 0.8 / 0.5 = 1.6. A zero old duration holds no factor, so
    // duration stays.
    if (old.duration != 0.0f)
        duration *= next->duration / old.duration;
    currentClip_ = *next;
    SetAnimation(next->name);
}

// Works from the clip's own duration, so repeated calls do not compound.
void SpriteClipAnimator::SetDurationFactor(float factor) {
    if (playing && currentClip_)
        duration = factor * currentClip_->duration;
}

void SpriteClipAnimator::SetMode(std::int32_t value) {
    if (playing)
        mode = value;
}

void SpriteClipAnimator::SetProgress(float p) {
    if (!playing || mode != 3 || !currentClip_)
        return;
    if (currentClip_->duration == 0.0f)
        throw eng::InvalidOperationException("The sprite clip '" + currentClip_->name +
                                             "' has no duration to follow a progress");
    // A stretched clip repeats within one progress run. With a clip of 1 second and duration 2, p
    // = 0.75 gives 2 * 0.75 * 2 = 3, which wraps to 1. A shortened clip still makes one pass.
    float c = duration * p * std::max(1.0f, duration / currentClip_->duration);
    // With a negative duration the subtraction would raise c, and the loop would not reach its
    // end. A c equal to duration is not wrapped, so the final frame can show.
    if (duration > 0.0f)
        while (c > duration)
            c -= duration;
    // A clock that would go backwards counts as a completed pass, also when the caller lowers p.
    if (time > c)
        AdvanceToNext();
    time = c;
    ApplyFrame();
}

bool SpriteClipAnimator::HasClip(const std::string& name) const {
    return clipTable_ != nullptr && clipTable_->FindClip(name) != nullptr;
}

std::int32_t SpriteClipAnimator::GetClipMode(const std::string& name) const {
    const SpriteClip* clip = clipTable_ != nullptr ? clipTable_->FindClip(name) : nullptr;
    if (clip == nullptr)
        throw eng::KeyNotFoundException("The sprite clip '" + name + "' is not in the clip table");
    return clip->mode;
}

// Looks at the current clip and not at the playing flag, so a stopped clip still answers true.
bool SpriteClipAnimator::IsPlaying(const std::string& name) const {
    return currentClip_ && (currentClip_->name == name || currentClip_->nextName == name);
}

// Restores the clip's own order first, so that t counts from its first frame even during a
// backward pass.
void SpriteClipAnimator::Seek(float t) {
    if (playing && currentClip_ && !currentClip_->forward)
        ReverseCurrent();
    SpriteFrameAnimation::Seek(t);
}

void SpriteClipAnimator::SetSprite(eng::Sprite* sprite) {
    SpriteFrameAnimation::SetSprite(sprite);
    if (spriteChanged)
        spriteChanged(true);
}

void SpriteClipAnimator::Tick(float deltaSeconds) {
    if (!enabled || !playing || mode == 3)
        return;
    time += deltaSeconds;
    if (time > duration) {
        const auto* list = CurrentList();
        const float count = static_cast<float>(list != nullptr && !list->empty() ? list->size() : 1);
        switch (mode) {
            case 0:
                time = duration;
                Seek(1.0f);
                break;
            case 1:
                // The overshoot is taken with the old duration, before AdvanceToNext may change
                // it: 0.53 against 0.5 starts the next pass at 0.03.
                time -= duration;
                AdvanceToNext();
                ++loopCount;
                break;
            case 2:
                // The turning frame is not shown twice.
                time = (time - duration) + duration / count;
                ReverseCurrent();
                break;
            default:
                break;
        }
    }
    ApplyFrame();
}

void SpriteClipAnimator::ApplyFrame() {
    const auto* list = CurrentList();
    const std::int32_t index = CurrentFrameIndex();
    // An empty list yields index -1 and ends here too, before spriteChanged is told.
    if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->size()) {
        eng::Debug::LogError(fmt::format("Sprite clip '{}' has no frame {}", currentName, index));
        return;
    }
    eng::Sprite* sprite = (*list)[static_cast<std::size_t>(index)].get();
    bool changed = false;
    if (target_) {
        const eng::Sprite* shown = target_->sprite();
        const std::string shownName = shown != nullptr ? shown->name() : std::string();
        const std::string newName = sprite != nullptr ? sprite->name() : std::string();
        // Sprites are compared by name, so another sprite object of the same name is not set. The
        // null test separates no sprite from one with an empty name.
        changed = shownName != newName || (shown == nullptr) != (sprite == nullptr);
        if (changed)
            target_->set_sprite(sprite);
    }
    ApplyFrameDetails(index);
    if (spriteChanged)
        spriteChanged(changed);
}

void SpriteClipAnimator::ApplyFrameDetails(std::int32_t index) {
    if (!currentClip_ || !target_)
        return;
    const std::vector<SpriteClipFrame>& frames = currentClip_->frames;
    const auto count = static_cast<std::int32_t>(frames.size());
    if (index < 0 || index >= count) {
        eng::Debug::LogError(fmt::format("Sprite clip frame {} is outside its {} frames", index, count));
        return;
    }
    const SpriteClipFrame& cur = frames[static_cast<std::size_t>(index)];
    const SpriteClipFrame* next = nullptr;
    // Picks the frame to blend towards. After the last one, a loop continues at the first and mode
    // 2 at the one before it, which follows the turn; modes 0 and 3 have none and hold the last
    // frame's values.
    if (index + 1 < count)
        next = &frames[static_cast<std::size_t>(index + 1)];
    else if (mode == 1)
        next = &frames[static_cast<std::size_t>((index + 1) % count)];
    else if (mode == 2 && count > 1)
        next = &frames[static_cast<std::size_t>(index - 1)];
    const SpriteClipFrame& to = next != nullptr ? *next : cur;
    // The scale starts at zero, so frame offsets have no effect until SetOffsetScale is called.
    target_->transform()->set_localPosition(eng::Vector3{static_cast<float>(cur.offsetX) * offsetScale_.x,
                                                         static_cast<float>(cur.offsetY) * offsetScale_.y,
                                                         0.0f});
    // The two mirrors cancel out when both are set.
    target_->flipX = flip != cur.flip;
    const float t = duration != 0.0f ? timing(time / duration) : 0.0f;
    // The fraction of the current frame already passed: with 4 frames, t = 0.3 and index 1 it is
    // (0.3 - 0.25) * 4 = 0.2.
    const float f = std::clamp(
        (t - static_cast<float>(index) / static_cast<float>(count)) * static_cast<float>(count), 0.0f, 1.0f);
    eng::Color colour = Lerp(cur.colour, to.colour, f);
    // Replaces the blended tint's alpha; the frame's separate alpha alone decides opacity.
    colour.a = cur.alpha + (to.alpha - cur.alpha) * f;
    target_->set_color(colour);
}

}  // namespace game
