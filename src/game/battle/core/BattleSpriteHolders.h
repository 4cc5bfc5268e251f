#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace eng

namespace game {

// Puts the sprite of a battle graphic record on a sprite renderer of the battle scene (the object an action
// task throws or presents), and clears it again. Main thread only.
class RecordSpriteHolder : public eng::MonoBehaviour {
public:
    // Where the sprite goes back to before a new one shows, once the renderer has been moved up.
    static constexpr eng::Vector3 kRestPosition{0.0f, 0.0f, 0.1f};

    eng::Ref<eng::SpriteRenderer> spriteTarget;

    // The sprite of the battle graphic record with the id, through the battle manager's object spawner; an
    // id without a record, or a battle without a spawner, does nothing.
    void ShowRecord(std::int32_t recordId);
    // Nothing without a target; a target moved off y = 0 goes back to the rest position first.
    void SetSprite(eng::Sprite* sprite);
    // Moves the target in the world; nothing without a target.
    void Move(const eng::Vector3& delta);
    void Clear();
    // Every sprite renderer below the holder shows no sprite; answers how many there were.
    std::int32_t ClearAll();

    std::string TypeName() const override { return "RecordSpriteHolder"; }
};

// One of six marker sprites on a renderer, chosen by a kind number (1 and 3 share one; any kind outside the
// table clears the marker), and a list of objects shown or hidden together. Main thread only.
class KindMarker : public eng::MonoBehaviour {
public:
    static constexpr std::size_t kMarkerCount = 6;

    std::array<eng::Ref<eng::Sprite>, kMarkerCount> markerSprites;
    eng::Ref<eng::SpriteRenderer> markerTarget;
    std::vector<eng::Ref<eng::GameObject>> markerObjects;

    // The marker index of a kind: 1, 3 -> 4; 4 -> 0; 5 -> 1; 6 -> 3; 11 -> 2; 50 -> 5; -1 for any other.
    static std::int32_t MarkerIndex(std::int32_t kind);
    void SetKind(std::int32_t kind);
    void SetObjectsActive(bool active);
    // As RecordSpriteHolder::ClearAll.
    std::int32_t ClearAll();

    std::string TypeName() const override { return "KindMarker"; }
};

}  // namespace game
