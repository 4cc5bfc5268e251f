#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace game {

// Small point-filtered textures of one colour each (32 x 32) that materials use where no real texture is set,
// made once per engine on first use: white, transparent black, mid grey, the flat normal (0.5, 0.5, 1, 1),
// and opaque black, the map layers' fallback source. Main thread only.
class DefaultColourTextures {
public:
    static constexpr int kSize = 32;
    static constexpr const char* kWhite = "white";
    static constexpr const char* kTransparent = "transparent";
    static constexpr const char* kGrey = "grey";
    static constexpr const char* kFlatNormal = "flat_normal";
    static constexpr const char* kBlack = "black";

    DefaultColourTextures() = delete;

    // The colour of each key, in the order the textures are made.
    static const std::vector<std::pair<std::string, eng::Color>>& ColourTable();
    // Every key's texture; the same textures on every call (made again when one was destroyed).
    static const std::map<std::string, eng::Ref<eng::Texture2D>>& GetTextures();
    // The key's texture; KeyNotFoundException naming a key the table does not have.
    static eng::Texture2D* Get(const std::string& key);
    // A new sprite over the key's whole texture, pivot (0.5, 0.5), default pixels per unit; the caller owns
    // it. KeyNotFoundException naming an unknown key.
    static eng::Sprite* CreateSprite(const std::string& key);
};

}  // namespace game
