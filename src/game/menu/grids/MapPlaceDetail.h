#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class MapPlaceDetailView;
class MapPlaceRow;
class SpriteIconSet;

// The map screen's detail panel: for an entry row its name, its four numbers (A, C, B, D in that order)
// and its icons; hidden for a place row or none. Its icon set is a copy of the icon-set prefab made under
// the panel. Main thread only.
class MapPlaceDetail : public eng::MonoBehaviour {
public:
    // Makes the icon set from its prefab (loaded beforehand by the screen's owner; a prefab not loaded is
    // one error naming it, and the cells stay empty) and fills the cells.
    void Initialize();
    void Show(const MapPlaceRow* row);

    // Prefab settings.
    eng::Ref<MapPlaceDetailView> view;
    std::string iconSetGroup;
    std::string iconSetName;

    eng::Ref<SpriteIconSet> iconSet;

    std::string TypeName() const override { return "MapPlaceDetail"; }
};

}  // namespace game
