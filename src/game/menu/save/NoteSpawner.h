#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/menu/save/FloatingMotion.h"

namespace eng {
class GameObject;
class Image;
class Sprite;
class Texture2D;
class Transform;
}  // namespace eng

namespace game {

class NoteSpawner;

// The picture of a floating note.
class NoteImage : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Image> image;

    // The picture's sprite; none keeps the one it has.
    void SetSprite(eng::Sprite* sprite);

    std::string TypeName() const override { return "NoteImage"; }
};

// One note rising from a music viewer: it drifts left along a sine wave and is removed after its lifetime; a
// fading note turns transparent over its fade time and is removed then. Main thread only.
class FloatingNote : public eng::MonoBehaviour {
public:
    static constexpr float kLifetime = FloatingMotion::kLifetime;
    static constexpr float kSpeed = FloatingMotion::kSpeed;
    static constexpr float kFadeTime = FloatingMotion::kFadeTime;

    // Prefab settings.
    eng::Ref<NoteImage> image;

    // The sprite shown (none: unchanged), the spawner kept, placed at the position less the spawn offset
    // (35, -20), a random phase (whole degrees 0-359) and bob (0 to 0.5).
    void Setup(eng::Sprite* sprite, NoteSpawner* spawner, eng::Vector2 position);
    // One frame of the shared floating motion (FloatingMotion): the scale, the fade while fading, the drift,
    // then the age (removed once faded out or past the lifetime).
    void Advance(float deltaTime);
    // Fading from now on (state 1).
    void StartFade();

    bool fading() const { return fading_; }
    float age() const { return motion_.age; }
    bool removed() const { return removed_; }

    std::string TypeName() const override { return "FloatingNote"; }

private:
    friend class NoteSpawner;

    void RemoveSelf();

    NoteSpawner* spawner_ = nullptr;
    FloatingMotion motion_;
    eng::Vector2 spawnOffset_{35.0f, -20.0f};
    bool fading_ = false;
    eng::Vector2 scale_{1.0f, 1.0f};
    bool removed_ = false;
};

// The notes of a music viewer: while the viewer plays and its play state shows, a note every interval from
// the viewer's origin, never with the sprite of the note before (with at least two sprites); when playback
// stops, every living note fades once. The viewer calls Init at set-up and Update every frame. Main thread
// only.
class NoteSpawner : public eng::MonoBehaviour {
public:
    static constexpr const char* kPrefabName = "FloatingNote";
    static constexpr std::array<const char*, 3> kSpriteNames{"note_a", "note_b", "note_c"};
    static constexpr float kInterval = 1.0f;

    // Set by the hosting viewer: whether it plays, the object whose shown state counts as the play state,
    // the origin notes rise from and the parent they are made under.
    std::function<bool()> isPlaying;
    eng::Ref<eng::GameObject> playState;
    eng::Ref<eng::Transform> origin;
    eng::Ref<eng::GameObject> parent;

    // The copiers of the note prefab's parts (the note and its picture); the viewer that hosts the notes
    // registers them once.
    static void RegisterPrefabCopiers();
    // Timer and notes reset, the prefab resolved (a missing one logged once: no notes spawn), the sprites
    // made.
    void Init();
    // A sprite over the whole of each texture found (pivot (0, 0)); a missing texture is skipped.
    void LoadSprites();
    void Update() override;
    // One frame of the given length.
    void Advance(float deltaTime);
    // A note under the parent at the origin's local position, with the next sprite.
    void Spawn();
    // The next sprite (none without sprites), remembered as the previous one.
    eng::Sprite* PickSprite();
    // A random one of 0 to count - 1 without the excluded ones; with fewer than two candidates in all there
    // is no exclusion (a lone sprite repeats rather than leaving nothing to pick).
    static std::int32_t PickIndex(std::int32_t count, const std::vector<std::int32_t>& excluded);
    // The note out of the list and its object destroyed.
    void Remove(FloatingNote* note);
    void UpdateAll(float deltaTime);
    // Every note not fading yet starts fading.
    void FadeAll();

    const std::vector<eng::Ref<FloatingNote>>& notes() const { return notes_; }
    const std::vector<eng::Ref<eng::Sprite>>& sprites() const { return sprites_; }
    std::int32_t previousIndex() const { return previousIndex_; }

    std::string TypeName() const override { return "NoteSpawner"; }

protected:
    // The note prefab and the note textures, from the viewer assets.
    virtual eng::GameObject* ResolvePrefab() const;
    virtual eng::Texture2D* ResolveTexture(const std::string& name) const;

private:
    std::vector<eng::Ref<FloatingNote>> notes_;
    std::vector<eng::Ref<eng::Sprite>> sprites_;
    eng::Ref<eng::GameObject> prefab_;
    float timer_ = 0.0f;
    std::int32_t previousIndex_ = -1;
};

}  // namespace game
