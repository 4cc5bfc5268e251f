#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture2D.h"

namespace game {

// What the map overview (main state 7) shows, handed over by the field just before it opens: the captured
// picture of the whole map, the player's tile position (whole numbers) and facing, and the list the field
// gives the overview. One per engine; main thread only.
class MapOverviewData {
public:
    static MapOverviewData& Instance();

    // Keeps the picture (none when the capture failed), the position and the facing; the list held before is
    // cleared first.
    void Set(eng::Texture2D* texture, const eng::Vector3& playerPosition, const eng::Vector3& playerFacing,
             std::vector<std::int32_t> list);

    eng::Texture2D* GetTexture() const { return texture_.get(); }
    const eng::Vector2Int& GetPlayerPosition() const { return playerPosition_; }
    const eng::Vector3& GetPlayerFacing() const { return playerFacing_; }
    const std::vector<std::int32_t>& GetList() const { return list_; }

    // Whether a screen shows main state 7: its owner says so when it is installed. Without one the field's
    // overview key does nothing, since the state would leave the player with no screen and no way back.
    bool HasScreen() const { return hasScreen_; }
    void SetHasScreen(bool value) { hasScreen_ = value; }

private:
    eng::Ref<eng::Texture2D> texture_;
    eng::Vector2Int playerPosition_{0, 0};
    eng::Vector3 playerFacing_{};
    std::vector<std::int32_t> list_;
    bool hasScreen_ = false;
};

}  // namespace game
