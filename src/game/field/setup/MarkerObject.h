#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/system/input/GroupMember.h"

namespace game {

class MapObjectComponent;

namespace setup {
class MapMarker;
}

// What the catalogue's map scene adds to a marker object the map builder made: the marker it stands for, its
// tile, its value (0.7 for entry markers, 1.0 for group markers, 1.0 again once released) and its tile
// distance from the cursor, and the state of its highlight (reset every frame, animation 5 while selected).
// It is the marker object's member of the object group registry (the map scene registers the shown area's
// markers with the map's objects); it reacts to no signal.
class MarkerObject : public GroupMember {
public:
    std::int32_t GetCategoryMask() const override { return 1; }
    static constexpr float kEntryValue = 0.7f;
    static constexpr float kGroupValue = 1.0f;
    static constexpr std::int32_t kNoAnimation = -1;
    static constexpr std::int32_t kSelectedAnimation = 5;

    void SetMarker(setup::MapMarker* value, float number) {
        marker = value;
        value_ = number;
    }
    setup::MapMarker* GetMarker() const { return marker; }
    float GetValue() const { return value_; }
    void SetTilePosition(const eng::Vector2& tile) { tilePosition_ = eng::Vector3{tile.x, tile.y, 0.0f}; }
    eng::Vector2 GetTilePosition() const { return eng::Vector2{tilePosition_.x, tilePosition_.y}; }
    float distance = 0.0f;
    // Copies the local position of the display transform (this object's) to the map object's view.
    void SyncLocalPosition();

    void ResetHighlight() { highlightAnimation = kNoAnimation; }
    void PlayHighlight(std::int32_t animation) { highlightAnimation = animation; }
    void RefreshHighlight() { ++highlightRefreshes; }

    // The builder's marker component on the same object, and the view its position is copied to.
    eng::Ref<MapObjectComponent> mapObject;
    eng::Ref<eng::Transform> view;
    setup::MapMarker* marker = nullptr;
    std::int32_t highlightAnimation = kNoAnimation;
    std::int32_t highlightRefreshes = 0;

    std::string TypeName() const override { return "MarkerObject"; }

private:
    eng::Vector3 tilePosition_;
    float value_ = 0.0f;
};

}  // namespace game
