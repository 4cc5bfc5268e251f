#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/managers/MapBackgroundView.h"
#include "game/ui/managers/MapPointData.h"
#include "game/ui/managers/SpriteSlot.h"

namespace eng {
class GameObject;
class Sprite;
class Transform;
}  // namespace eng

namespace game {

class AssetLoadRequest;
class IMapIconSource;

// Draws the area map's icons: one pooled sprite widget per map point (30 at set-up, grown on demand), the
// player's icon with its heading, icons added and moved by id, the area picture behind them and its three
// zoom steps. Positions are map-drawing coordinates (0 to 800, y downward). Icon codes: 0 the player, 3 the
// id markers, 2 every point's second code, else the point's `param`; the icon source answers them.
// `ZoomScales` are content (the sample game's prefab builder sets them). Main thread only.
class MapMarkerOverlay : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kPoolSize = 30;
    static constexpr std::array<std::int32_t, 3> ZoomOrder{0, 1, 2};
    static inline std::array<float, 3> ZoomScales{1.0f, 1.5f, 2.0f};

    void Setup(IMapIconSource* source);
    void Release();
    SpriteSlot CreateSlot();
    void CreateSlotPool();

    void SetTargets(std::vector<std::unique_ptr<MapPointData>> points, bool force);
    void ShowTargetSlots(bool force);
    void ClearTargets();
    void HideAllSlots();
    void RefreshSlot(SpriteSlot* slot, bool force);

    void SetPlayerMarker(const eng::Vector3& position, std::int32_t heading, float angle, bool visible);
    void BringPlayerToFront();
    void AddMarker(std::int32_t id);
    // Ids without a marker are ignored by both.
    void UpdateMarker(std::int32_t id, const eng::Vector3& position, bool visible);
    void HideMarker(std::int32_t id);

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetVisible(bool visible);
    void SetSideImageActive(bool active);
    void HideBackground();
    // Shows the picture at once when the request names the one loaded; otherwise hides it, drops it and
    // waits for the request's completion (LoadBackground). Nothing more for no request.
    void RequestBackground(AssetLoadRequest* request);
    void LoadBackground(const std::string& group, const std::string& name);
    // Shows the picture, or logs an error and stays hidden while there is none.
    void ShowBackground();
    void SetZoom(std::int32_t step);
    void NextZoom();
    void ApplyAnchorLayout(const eng::RectTransform& source);
    // InvalidOperationException when the target is no rect transform.
    static void CopyAnchors(eng::Transform* target, const eng::RectTransform& source);

    std::string TypeName() const override { return "MapMarkerOverlay"; }

    std::int32_t GetZoomIndex() const { return zoomIndex; }

    eng::Ref<MapBackgroundView> background;
    eng::Ref<eng::GameObject> slotPrefab;
    eng::Ref<eng::Transform> slotParent;
    eng::Ref<eng::RectTransform> mirrorRect;
    eng::Ref<eng::Image> sideImage;

    std::string backgroundGroup;
    std::string backgroundName;
    eng::Ref<eng::Sprite> backgroundSprite;
    std::vector<std::unique_ptr<MapPointData>> targets;
    std::vector<SpriteSlot> pool;
    SpriteSlot playerSlot;
    std::unique_ptr<MapPointData> playerPoint;
    std::map<std::int32_t, SpriteSlot> markers;
    std::map<std::int32_t, std::unique_ptr<MapPointData>> markerPoints;
    IMapIconSource* iconSource = nullptr;
    std::int32_t zoomIndex = 0;

private:
    std::size_t PickFreeSlot(const std::vector<bool>& taken, bool fromTheEnd) const;
};

}  // namespace game
