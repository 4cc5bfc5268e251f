/*
 * Writes a map's layer parameters to a component of the field by bringing it to the one interface
 * that Apply takes. A map mesh object goes in directly, while a field actor is wrapped, for the
 * length of the call, in an adapter that lists its materials by layer. Null, dead and other
 * components, and null settings, leave everything as it is.
 */
#include <algorithm>

#include "engine/core/Component.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/render/MapLayerMaterials.h"

namespace game {

namespace {
// A field actor as a map mesh object: the materials it draws with, grouped by the layer each is drawn on.
class ActorDrawnLayers final : public MapMeshObject {
public:
    explicit ActorDrawnLayers(FieldActor& actor) : actor_(actor) {}
    eng::Material* ReplaceMaterial(const eng::Material& /*source*/) override { return nullptr; }
    void SetMaterialCallback(std::function<void(eng::Material*)> /*callback*/) override {}
    void Refresh() override {}
    std::vector<DrawnLayer> GetDrawnLayers() override {
        std::vector<DrawnLayer> layers;
        actor_.ForEachMaterial([&layers](eng::Material* material, std::int32_t layer) {
            // A null entry in a drawn layer stands for a missing material, which Apply answers
            // with an exception on a written layer, so none is listed.
            if (material == nullptr)
                return;
            auto it = std::find_if(layers.begin(), layers.end(),
                                   [layer](const DrawnLayer& drawn) { return drawn.layer == layer; });
            if (it == layers.end())
                it = layers.insert(layers.end(), DrawnLayer{layer, {}});
            it->materials.push_back(material);
        });
        return layers;
    }

private:
    FieldActor& actor_;
};
}  // namespace

void MapLayerMaterials::ApplyToObject(eng::Component* object, const render::MapLayerSettings* settings) {
    if (object == nullptr || !eng::Alive(object) || settings == nullptr)
        return;
    if (auto* mesh = dynamic_cast<MapMeshObject*>(object)) {
        Apply(mesh, settings);
        return;
    }
    if (auto* actor = dynamic_cast<FieldActor*>(object)) {
        ActorDrawnLayers drawn(*actor);
        Apply(&drawn, settings);
    }
}

}  // namespace game
