/*
 * Keeps references to the parents of three object layers and builds collision shape objects
 * beneath them by copying a template. The roots and the template have to be set before
 * CreateShapeObjects runs, since a missing root skips its sets and a missing template leaves the
 * containers without shapes. Both ways of using the template first make sure that the shape
 * component has a registered copier.
 */
#include "game/field/map/MapLayerRoots.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "game/field/actors/FieldCollisionShape.h"

namespace game {

namespace {

void RegisterCollisionShapeCopier() {
    // The static initialiser runs the registration once per process, however often this is called,
    // and it leaves a copier registered elsewhere in place.
    static const bool registered = [] {
        if (!eng::ComponentCopiers::IsRegistered(typeid(FieldCollisionShape)))
            eng::ComponentCopiers::RegisterParts<FieldCollisionShape>(
                [](const FieldCollisionShape& original, FieldCollisionShape& copy) {
                    copy.SetKind(original.GetKind());
                    copy.SetSolid(original.IsSolid());
                },
                &FieldCollisionShape::polygon);
        return true;
    }();
    (void)registered;
}

}  // namespace

void MapLayerRoots::SetLayerRoot(std::int32_t layer, eng::GameObject* root) {
    // Layers map to slots by subtracting 9, so layer 10 uses slot 1; other layers are ignored,
    // which keeps the index inside the array.
    if (layer >= 9 && layer <= 11)
        roots_[static_cast<std::size_t>(layer - 9)] = root;
}

eng::GameObject* MapLayerRoots::CreateShapeTemplate(eng::Transform* parent) {
    RegisterCollisionShapeCopier();
    eng::GameObject* object = eng::GameObject::Create("CollisionShapeTemplate");
    object->SetActive(false);
    object->transform()->SetParent(parent, false);
    auto* shape = object->AddComponent<FieldCollisionShape>();
    shape->polygon = object->AddComponent<eng::PolygonCollider2D>();
    return object;
}

eng::GameObject* MapLayerRoots::GetLayerRoot(std::int32_t layer) const {
    return layer >= 9 && layer <= 11 ? roots_[static_cast<std::size_t>(layer - 9)].get() : nullptr;
}

// Only the references are dropped here; the objects themselves are not destroyed.
void MapLayerRoots::Clear() {
    shapeTemplate_ = nullptr;
    for (eng::Ref<eng::GameObject>& root : roots_)
        root = nullptr;
}

// Each call adds new containers and does not look for those of an earlier call.
void MapLayerRoots::CreateShapeObjects(const std::vector<LayerCollisionShapes>* sets, bool solid,
                                       const ContainerCallback& callback) {
    if (sets == nullptr)
        return;
    RegisterCollisionShapeCopier();
    eng::GameObject* shapeTemplate = shapeTemplate_.get();
    // The loop never sets a copy's active state, so the template is switched on before copying and
    // off again after the last set.
    if (shapeTemplate != nullptr)
        shapeTemplate->SetActive(true);
    for (const LayerCollisionShapes& set : *sets) {
        eng::GameObject* parent = GetLayerRoot(set.layer);
        if (parent == nullptr)
            continue;
        eng::GameObject* container = eng::GameObject::Create(kContainerName);
        container->transform()->SetParent(parent->transform(), false);
        container->transform()->set_localPosition(eng::Vector3{0.0f, 0.0f, 0.0f});
        container->set_layer(set.layer);
        // The template test sits in the loop condition, so without a template the container is
        // still made and still handed to the callback.
        for (std::size_t i = 0; i < set.kinds.size() && shapeTemplate != nullptr; ++i) {
            eng::GameObject* object = eng::Instantiate(shapeTemplate, container->transform());
            object->set_name(kShapePrefix + std::to_string(i));
            object->set_layer(set.layer);
            auto* shape = object->GetComponent<FieldCollisionShape>();
            shape->SetKind(set.kinds[i]);
            // Outlines may be fewer than kinds: with 3 kinds and 2 outlines, Shape2 gets its kind
            // and solidity but no points from here.
            if (i < set.outlines.size())
                shape->SetPoints(set.outlines[i]);
            shape->SetSolid(solid);
        }
        if (callback)
            callback(set, *container);
    }
    if (shapeTemplate != nullptr)
        shapeTemplate->SetActive(false);
}

}  // namespace game
