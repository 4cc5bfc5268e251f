#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/field/map/LayerCollisionShapes.h"

namespace game {

// The parents of a built map's three object layers (9, 10 and 11) and the template its collision shape
// objects are copied from (an object with a `FieldCollisionShape` and its polygon collider). The builder
// makes one shape object per region of the map's collision sets under a container below the layer's parent.
class MapLayerRoots : public eng::MonoBehaviour {
public:
    static constexpr const char* kContainerName = "CollisionShapes";
    static constexpr const char* kShapePrefix = "Shape";

    using ContainerCallback = std::function<void(const LayerCollisionShapes&, eng::GameObject&)>;

    void SetLayerRoot(std::int32_t layer, eng::GameObject* root);
    void SetShapeTemplate(eng::GameObject* shapeTemplate) { shapeTemplate_ = shapeTemplate; }
    // An inactive template object under `parent`: a collision shape with its polygon collider.
    static eng::GameObject* CreateShapeTemplate(eng::Transform* parent);

    // The parent of layer 9, 10 or 11; null for any other layer.
    eng::GameObject* GetLayerRoot(std::int32_t layer) const;
    eng::GameObject* GetShapeTemplate() const { return shapeTemplate_.get(); }
    // Drops the template and the three parents.
    void Clear();
    // One container per set under its layer's parent (a set of a layer without a live parent is skipped) and
    // one shape object per region in it, solid as asked; the callback (when given) gets each set with its
    // container. The template is active only while the copies are made.
    void CreateShapeObjects(const std::vector<LayerCollisionShapes>* sets, bool solid,
                            const ContainerCallback& callback);

    std::string TypeName() const override { return "MapLayerRoots"; }

private:
    std::array<eng::Ref<eng::GameObject>, 3> roots_;
    eng::Ref<eng::GameObject> shapeTemplate_;
};

}  // namespace game
