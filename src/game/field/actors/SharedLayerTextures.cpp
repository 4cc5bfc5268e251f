/*
 * Keeps property and texture pairs in an engine service and binds them to materials on demand; a
 * later Set reaches a material only when ApplyTo runs on it again.
 */
#include "game/field/actors/SharedLayerTextures.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"

namespace game {

namespace {
struct SharedLayerTextureTable {
    SharedLayerTextures::Table table;
};
}  // namespace

SharedLayerTextures::Table& SharedLayerTextures::Current() {
    return eng::Engine::Current().Service<SharedLayerTextureTable>().table;
}

void SharedLayerTextures::Set(int propertyId, eng::Texture* texture) {
    Table& table = Current();
    // Set keeps one entry per id; a new id goes to the end, so ApplyTo binds in order of first
    // use.
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == propertyId; });
    if (it != table.end())
        it->second = texture;
    else
        table.emplace_back(propertyId, texture);
}

void SharedLayerTextures::ApplyTo(eng::Material& material) {
    for (const auto& [id, texture] : Current())
        material.SetTexture(id, texture.get());
}

}  // namespace game
