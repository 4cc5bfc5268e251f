#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/MonoSingleton.h"

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace game {

class BattleUnit;
class UnitInfoLabel;

// The battle interface's layer of unit labels: Build lays a copy of the label prefab over every party unit
// and every foe the battle manager lists (one per slot index and side, the first unit of a slot taking it),
// each told its unit, under the container; Clear destroys the container's children. The labels stand over the
// unit's view, raised by its sprite's height, as local points of the menu host's canvas. Its owner reaches
// Build and Clear through the battle menu's callbacks. Main thread only.
class UnitInfoLabelLayer : public MonoSingleton<UnitInfoLabelLayer> {
public:
    using LabelMap = std::map<std::int32_t, eng::Ref<UnitInfoLabel>>;

    bool built = false;
    // Its transform parents the labels.
    eng::Ref<eng::Component> container;
    // The object copied for each unit; it carries a UnitInfoLabel.
    eng::Ref<eng::GameObject> labelPrefab;
    LabelMap partyLabels;
    LabelMap enemyLabels;

    // Clear, both maps emptied, then a label for each party unit and each foe of the battle manager; one log
    // line gives the two counts.
    void Build();
    // Destroys the container's children, the last first; the maps are kept as they are.
    void Clear();
    // A label over the unit; none for no unit, and none (with an error naming the layer's prefab) without a
    // prefab, a container or a label on the copy. Without the menu host or the cameras the label stays at
    // the container's origin.
    UnitInfoLabel* CreateLabel(BattleUnit* unit);
    // A battle-layer point (z 1) as a local point of the menu host's canvas, raised by the host's offset.
    // Needs the host (with its screen rectangle) and the camera manager.
    static eng::Vector2 WorldToCanvas(float x, float y);
    // Whether WorldToCanvas can map a point now.
    static bool CanMap();

    std::string TypeName() const override { return "UnitInfoLabelLayer"; }
};

}  // namespace game
