#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Sprite.h"
#include "game/ui/managers/IFieldMapInfo.h"
#include "game/ui/managers/IFieldMapSource.h"

namespace game {

class FieldMapServices;

// The current field map as the mini-map and the area map's trackers read it, over the field's map services:
// its id, size in tiles, loops (an axis of the loop rectangle with a size wraps points and leaves the view
// centre free on it), origin (maps are centred on the world origin) and the sprites of its marker icons. The
// map services outlive it. Main thread only.
class FieldMapInfo final : public IFieldMapInfo, public IFieldMapSource {
public:
    FieldMapInfo(const FieldMapServices* services, std::int32_t mapId) : services_(services), mapId_(mapId) {}

    void SetMarkerSprite(std::int32_t iconId, eng::Sprite* sprite) { markerSprites_[iconId] = sprite; }

    std::int32_t GetMapId() const override { return mapId_; }
    std::int32_t GetWidth() const override;
    std::int32_t GetHeight() const override;
    std::int32_t GetLoop(std::int32_t number) const override;
    eng::Vector2 GetOriginOffset() const override { return {0.0f, 0.0f}; }
    eng::Sprite* GetMarkerSprite(std::int32_t iconId) const override;

    eng::Vector3 WorldToTile(const eng::Vector3& world) const override;
    eng::Vector2 GetOrigin() const override { return {0.0f, 0.0f}; }
    eng::Rect GetAreaRect(const eng::Vector3& position) const override;
    bool IsActorPlaced() const override { return services_ != nullptr; }
    bool QueryFlag(std::int32_t /*flag*/) const override { return false; }

private:
    const FieldMapServices* services_;
    std::int32_t mapId_;
    std::map<std::int32_t, eng::Ref<eng::Sprite>> markerSprites_;
};

}  // namespace game
