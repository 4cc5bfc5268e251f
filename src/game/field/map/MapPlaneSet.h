#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class Material;
class Texture2D;
}  // namespace eng

namespace game {

class MapPlane;
struct MapLayerRecord;
struct MapPlaneLayer;

// The picture planes of one built map, on its root object: a picture layer of the tile map whose properties
// name plane settings ("plane.<field>", see MapPlaneSettings) is drawn as a MapPlane instead of a placed
// picture. While the map's root is active the set moves every plane each frame: UpdateScroll, then
// FollowView with the main camera's position (nothing without a camera manager).
class MapPlaneSet : public eng::MonoBehaviour {
public:
    static constexpr const char* kSettingsFilter = "plane.%";

    // True when the picture layer names at least one plane setting.
    static bool IsPlaneLayer(const MapLayerRecord& layer);
    // The layer's plane settings over the defaults; properties that do not read are skipped.
    static MapPlaneLayer PlaneLayerOf(const MapLayerRecord& layer, std::int32_t widthTiles,
                                      std::int32_t heightTiles);

    // A new plane under the set's object, named for the layer, set up with the picture at screen layer 1's
    // size; its parts draw on `engineLayer` with `material`. The plane's Setup errors (an anchor outside 0
    // to 8, no picture) pass through, and no plane is kept then.
    MapPlane* Add(const std::string& name, eng::Texture2D* picture, const MapPlaneLayer& layer,
                  std::int32_t engineLayer, const eng::Material* material);
    const std::vector<eng::Ref<MapPlane>>& Planes() const { return planes_; }
    // The plane set up for layer index `layerIndex` (the settings' id), or none.
    MapPlane* FindByLayer(std::int32_t layerIndex) const;
    // One line per plane for logs: "name (picture WxH, repeat X/Y, scrolls x|y|-, offset u)".
    std::string Describe() const;

    void LateUpdate() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "MapPlaneSet"; }

private:
    std::vector<eng::Ref<MapPlane>> planes_;
};

}  // namespace game
