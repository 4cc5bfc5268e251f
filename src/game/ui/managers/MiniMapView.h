#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "game/ui/managers/MapPointData.h"
#include "game/ui/managers/MiniMapPointSource.h"
#include "game/ui/managers/SpriteSlot.h"

namespace eng {
class GameObject;
class Texture;
class Transform;
}  // namespace eng

namespace game {

class IFieldMapInfo;

// The field's mini-map: the map texture (16 pixels a tile, centred in the texture) shown through a copy of
// the image's material that clips it to the map, a frame over it sharing the mask, the player's marker and a
// marker per map point. The field map code sets it up once, gives it the map's size and points on entry and
// moves the markers every frame; Teardown frees the material copies. Before the first SetMapSize the markers
// stay where they are (the scale of a view not yet sized would be no number). Main thread only.
class MiniMapView : public eng::MonoBehaviour {
public:
    // The material properties and the copies' name suffix.
    static constexpr const char* kMapTextureProperty = "_MainTex";
    static constexpr const char* kMaskTextureProperty = "_MaskTex";
    static constexpr const char* kPixelSnapProperty = "_PixelSnap";
    static constexpr const char* kClipMinProperty = "_ClipMin";
    static constexpr const char* kClipMaxProperty = "_ClipMax";
    static constexpr const char* kCopySuffix = " (mini-map)";
    static constexpr std::int32_t kIconScale = 2;

    void Setup(IFieldMapInfo* map, eng::Texture* texture);
    void Teardown();
    void SetMapSize(std::int32_t widthTiles, std::int32_t heightTiles);
    void SetMarkers(std::vector<MiniMapPointSource> points);
    void ClearMarkers();
    void RefreshMarker(SpriteSlot* slot);
    // Moves the point markers for the player's world position on the map: wrapped one map size towards the
    // player on a looping axis, relative to the view centre (held inside the map unless the map says not).
    void UpdateMarkers(const IFieldMapInfo& map, const eng::Vector3& playerWorld);
    void SetPlayerMarker(const eng::Vector2& position, std::int32_t heading);
    eng::Vector2 GetVisibleSize() const { return visibleSize; }
    bool IsSized() const { return visibleSize.x > 0.0f && visibleSize.y > 0.0f; }

    std::string TypeName() const override { return "MiniMapView"; }

    eng::Ref<eng::RawImage> mapImage;
    eng::Ref<eng::Graphic> frameGraphic;
    eng::Ref<eng::GameObject> markerParent;
    eng::Ref<eng::Texture> frameTexture;
    eng::Ref<eng::Texture> maskTexture;
    eng::Ref<eng::GameObject> markerTemplate;
    eng::Ref<eng::GameObject> playerMarkerTemplate;

    IFieldMapInfo* iconSource = nullptr;
    SpriteSlot playerMarker;
    std::unique_ptr<MapPointData> playerPoint;
    std::vector<MiniMapPointSource> markerPoints;
    std::vector<SpriteSlot> markers;
    std::vector<std::unique_ptr<MapPointData>> markerContents;
    eng::Vector2 viewSize{0.0f, 0.0f};
    eng::Vector2 visibleSize{0.0f, 0.0f};

private:
    void ReplaceMaterial(eng::Graphic& graphic, eng::Texture* texture);
};

}  // namespace game
