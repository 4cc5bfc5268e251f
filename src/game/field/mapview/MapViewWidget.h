#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "game/field/mapview/MapMarker.h"
#include "game/field/mapview/MapViewObjectEntry.h"

namespace eng {
class Material;
class Texture2D;
}  // namespace eng

namespace game {

class IMapIconSource;
class MapViewParts;

// A map picture shown inside a fixed rectangle at zoom 4 or 2, scrolled by its owner's moves without ever
// showing more than the picture, with four edge images along the borders of the part shown and markers on
// it: the player's, with its facing, and one per map object the owner hands in. Two menu screens own it:
// they Init it once, SetMap a picture (which chooses the zoom) and forward the player's move and zoom
// inputs; it reads no input itself. Errors inside the marker and scroll steps are warnings, and the step
// ends. Main thread only.
class MapViewWidget : public eng::MonoBehaviour {
public:
    static constexpr float kZoomIn = 4.0f;
    static constexpr float kZoomOut = 2.0f;
    static constexpr float kMoveDivisor = 6.0f;
    static constexpr float kZoomedInMarkerScale = 0.75f;
    static constexpr float kIconSizeFactor = 2.0f;
    static constexpr float kEdgeInset = 3.0f;
    // The map material's picture and mask textures and its float, the edge materials' two textures.
    static constexpr const char* kPictureProperty = "_MainTex";
    static constexpr const char* kMaskProperty = "_MaskTex";
    static constexpr const char* kFloatProperty = "_Blend";
    using Entries = std::shared_ptr<std::vector<MapViewObjectEntry>>;

    // Scene settings.
    eng::Ref<MapViewParts> parts;
    eng::Ref<eng::Texture2D> edgeBaseTexture;
    eng::Ref<eng::Texture2D> maskTexture;
    std::vector<eng::Ref<eng::Texture2D>> edgeTextures;

    eng::Vector2 GetZoomedInViewSize() const;
    eng::Vector2 GetZoomedOutViewSize() const;
    void Init(IMapIconSource* iconSource, std::function<void()> onZoomedIn,
              std::function<void()> onZoomedOut);
    void ReleaseMaterials();
    void SetMap(eng::Texture2D* picture, const eng::Vector2& centre, const eng::Vector2& facing,
                Entries entries);
    void Drag(const eng::Vector2& delta);
    void Move(const eng::Vector2& direction);
    void CommitMove();
    void ClearPicture();
    void ZoomIn();
    void ZoomOut();
    bool ComputeUvRect(const eng::Vector2& viewSize);
    void ToggleZoom();
    void ApplyScroll();
    void LayoutEdges();
    std::unique_ptr<mapview::MapMarker> CreateMarker(eng::Transform* parent);
    void SetMarkers(Entries entries);
    void ClearMarkers();
    void ApplyMarker(mapview::MapMarker* marker);
    void UpdateMarkers();

    bool IsZoomedIn() const { return zoomedIn_; }
    const eng::Vector2& PendingMove() const { return pendingMove_; }
    const eng::Vector2& Scroll() const { return scroll_; }
    const eng::Rect& UvBounds() const { return uvBounds_; }
    mapview::MapMarker* PlayerMarker() const { return playerMarker_.get(); }
    const std::vector<std::unique_ptr<mapview::MapMarker>>& Markers() const { return markers_; }
    const Entries& GetEntries() const { return entries_; }
    eng::Material* MapMaterial() const;

    std::string TypeName() const override { return "MapViewWidget"; }

private:
    void Zoom(bool in);
    eng::Texture2D* Picture() const;
    eng::Vector2 RectSize() const;

    IMapIconSource* iconSource_ = nullptr;
    std::unique_ptr<mapview::MapMarker> playerMarker_;
    std::vector<std::unique_ptr<mapview::MapMarker>> markers_;
    Entries entries_;
    bool zoomedIn_ = false;
    std::function<void()> onZoomedIn_;
    std::function<void()> onZoomedOut_;
    eng::Vector2 pendingMove_{};
    eng::Vector2 scroll_{};
    eng::Vector2 origin_{};
    eng::Rect uvBounds_{};
};

}  // namespace game
