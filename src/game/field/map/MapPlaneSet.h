#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class Material;
class Sprite;
class Texture2D;
}  // namespace eng

namespace game {

class MapPlane;
struct MapLayerRecord;
struct MapPlaneLayer;

// The picture planes of one built map, on its root object: a picture layer of the tile map whose properties
// name plane settings ("plane.<field>", see MapPlaneSettings) is drawn as a MapPlane instead of a placed
// picture. The layer's "plane.form" chooses the plane: none a plain MapPlane, "twin" a TwinMapPlane,
// "overlay" an OverlayMapPlane that lays the layer's "plane.overlay" picture over its parts. While the map's
// root is active the set moves every plane each frame: UpdateScroll, then FollowView with the main camera's
// position (nothing without a camera manager).
class MapPlaneSet : public eng::MonoBehaviour {
public:
    static constexpr const char* kSettingsFilter = "plane.%";

    static constexpr const char* kFormProperty = "plane.form";
    static constexpr const char* kOverlayProperty = "plane.overlay";
    enum class Form { Plain, Twin, Overlay };

    // True when the picture layer names at least one plane setting.
    static bool IsPlaneLayer(const MapLayerRecord& layer);
    // The layer's plane settings over the defaults; properties that do not read are skipped.
    static MapPlaneLayer PlaneLayerOf(const MapLayerRecord& layer, std::int32_t widthTiles,
                                      std::int32_t heightTiles);

    // The layer's plane form; a form other than "twin" or "overlay" is a FormatException naming the layer.
    static Form FormOf(const MapLayerRecord& layer);
    // The picture an overlay plane lays over its parts (the asset name of "plane.overlay"), or empty.
    static std::string OverlayNameOf(const MapLayerRecord& layer);

    // A new plane of the form under the set's object, named for the layer, set up with the picture at screen
    // layer 1's size; its parts (both sets of a twin) draw on `engineLayer` with `material`. An overlay
    // plane lays `overlay` over them. The plane's Setup errors (an anchor outside 0 to 8, no picture, an
    // overlay plane without its sprite) pass through, and no plane is kept then.
    MapPlane* Add(const std::string& name, eng::Texture2D* picture, const MapPlaneLayer& layer,
                  std::int32_t engineLayer, const eng::Material* material, Form form = Form::Plain,
                  eng::Sprite* overlay = nullptr);
    const std::vector<eng::Ref<MapPlane>>& Planes() const { return planes_; }
    // The plane set up for layer index `layerIndex` (the settings' id), or none.
    MapPlane* FindByLayer(std::int32_t layerIndex) const;
    // Starts the scale tween of the overlay plane of layer index `layerIndex`: from its current scale, or
    // from `from` when given, to `to` over the seconds (at once for 0 seconds). False when no overlay plane
    // has that layer index.
    bool TweenOverlayScale(std::int32_t layerIndex, std::optional<float> from, float to, float seconds);
    // One line per plane for logs: "name (form, picture WxH, scrolls x|y|-, repeat X/Y, offset u)"; the form
    // only for twin and overlay planes, an overlay with its current scale.
    std::string Describe() const;

    void LateUpdate() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "MapPlaneSet"; }

private:
    std::vector<eng::Ref<MapPlane>> planes_;
};

}  // namespace game
