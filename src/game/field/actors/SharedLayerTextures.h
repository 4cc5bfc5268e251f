#pragma once

#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace eng {
class Material;
}  // namespace eng

namespace game {

// The map's shared layer textures by shader property id, which every field actor's materials take; the map
// layer materials fill it (as their default textures). Per engine; main thread only.
class SharedLayerTextures {
public:
    using Table = std::vector<std::pair<int, eng::Ref<eng::Texture>>>;

    static Table& Current();
    // Sets (or replaces) the texture of a property.
    static void Set(int propertyId, eng::Texture* texture);
    // Binds every (property, texture) pair of the table to the material.
    static void ApplyTo(eng::Material& material);
};

}  // namespace game
