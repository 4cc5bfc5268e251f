#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Sprite;
class Transform;
}  // namespace eng

namespace game::grids {

class FloatingSprite;
class MusicTrackList;
class PartyLeader;

// The small sprites that rise from the leader of the walking scene: one a second while a track plays and the
// leader stands, each with one of the pictures, never the same one twice in a row; when the music stops or
// the leader is busy with a meeting every sprite still floating fades out. The leader begins it once and
// steps it once a frame (the engine does not). Main thread only.
class FloatingSpriteField : public eng::MonoBehaviour {
public:
    // Where the sprite prefab and the pictures' textures are registered.
    static constexpr const char* kPrefabGroup = "viewer_parts";
    static constexpr const char* kPrefabName = "FloatingSprite";
    // The pictures are sprites of the viewer's layout group.
    static constexpr const char* kPictureGroup = "viewer_layout";

    FloatingSpriteField();
    ~FloatingSpriteField() override;

    // Timer and picture choice reset, no sprites, the prefab resolved and the pictures made.
    void Begin();
    // The sprite of each picture name found; a missing one is skipped.
    void LoadSprites();
    // Spawns one a second while the leader stands and the music plays, otherwise sends the floating ones
    // away; then steps every sprite.
    void Step();
    void Spawn();
    // The next picture (never the previous one when there are two or more); null without pictures.
    eng::Sprite* PickSprite();
    // A uniform index in [0, count) outside the excluded ones; with fewer than two choices nothing is
    // excluded, so one picture is used every time.
    static std::int32_t PickIndexExcluding(std::int32_t count, const std::vector<std::int32_t>& excluded);
    void ReleaseAll();
    void UpdateAll();
    // Takes the sprite out of the list and destroys it.
    void Remove(FloatingSprite* sprite);

    const std::vector<eng::Ref<FloatingSprite>>& Sprites() const { return sprites_; }
    std::vector<eng::Ref<eng::Sprite>>& Pictures() { return pictures_; }
    std::int32_t PreviousPicture() const { return previousPicture_; }

    // Scene settings.
    std::vector<std::string> pictureNames{"float_a", "float_b", "float_c"};
    eng::Ref<PartyLeader> leader;
    eng::Ref<MusicTrackList> trackList;
    eng::Ref<eng::Transform> parent;
    // The sprite prefab; Begin resolves it when it is not set.
    eng::Ref<eng::GameObject> prefab;
    float interval = 1.0f;

    std::string TypeName() const override { return "FloatingSpriteField"; }

private:
    std::vector<eng::Ref<FloatingSprite>> sprites_;
    std::vector<eng::Ref<eng::Sprite>> pictures_;
    float timer_ = 0.0f;
    std::int32_t previousPicture_ = -1;
};

}  // namespace game::grids
