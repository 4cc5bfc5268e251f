#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Graphic;
class RawImage;
class Transform;
}  // namespace eng

namespace game {

// The scene parts of a map view: the picture, the layers of the object markers and of the player marker
// (scaled with the zoom), the marker template and the four edge images (top, left, right, bottom; the
// first one's material is the template of all edge materials). The widget reads them and never changes
// them. Main thread only.
class MapViewParts : public eng::MonoBehaviour {
public:
    eng::Ref<eng::RawImage> mapImage;
    eng::Ref<eng::Transform> markerLayer;
    eng::Ref<eng::Transform> playerLayer;
    eng::Ref<eng::GameObject> markerPrefab;
    std::vector<eng::Ref<eng::Graphic>> edgeImages;

    eng::RawImage* GetMapImage() const { return mapImage.get(); }
    eng::Transform* GetMarkerLayer() const { return markerLayer.get(); }
    eng::Transform* GetPlayerLayer() const { return playerLayer.get(); }
    eng::GameObject* GetMarkerPrefab() const { return markerPrefab.get(); }
    const std::vector<eng::Ref<eng::Graphic>>& GetEdgeImages() const { return edgeImages; }

    std::string TypeName() const override { return "MapViewParts"; }
};

}  // namespace game
