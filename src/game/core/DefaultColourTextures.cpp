/*
 * Builds the single-colour textures from one colour table and hands them out by key. Lookups and
 * sprite creation go through GetTextures, which fills any empty slot first, so no separate set-up
 * call is needed. A new colour needs only a key and a table row.
 */
#include "game/core/DefaultColourTextures.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace game {

namespace {

// Held as an engine service, so the textures belong to the current engine rather than to a static
// of the program.
struct DefaultColourTable {
    std::map<std::string, eng::Ref<eng::Texture2D>> textures;
};

eng::Texture2D* MakeTexture(const std::string& key, const eng::Color& colour) {
    eng::Texture2D* texture =
        eng::Texture2D::Create(DefaultColourTextures::kSize, DefaultColourTextures::kSize, "Default_" + key);
    for (int y = 0; y < DefaultColourTextures::kSize; ++y)
        for (int x = 0; x < DefaultColourTextures::kSize; ++x)
            texture->SetPixel(x, y, colour);
    texture->filterMode = eng::FilterMode::Point;
    // The pixels written above take effect in the drawn texture only once applied.
    texture->Apply();
    return texture;
}

}  // namespace

const std::vector<std::pair<std::string, eng::Color>>& DefaultColourTextures::ColourTable() {
    static const std::vector<std::pair<std::string, eng::Color>> table = {
        {kWhite, eng::Color(1.0f, 1.0f, 1.0f, 1.0f)}, {kTransparent, eng::Color(0.0f, 0.0f, 0.0f, 0.0f)},
        {kGrey, eng::Color(0.5f, 0.5f, 0.5f, 1.0f)},  {kFlatNormal, eng::Color(0.5f, 0.5f, 1.0f, 1.0f)},
        {kBlack, eng::Color(0.0f, 0.0f, 0.0f, 1.0f)},
    };
    return table;
}

const std::map<std::string, eng::Ref<eng::Texture2D>>& DefaultColourTextures::GetTextures() {
    auto& textures = eng::Engine::Current().Service<DefaultColourTable>().textures;
    for (const auto& [key, colour] : ColourTable()) {
        // Indexing creates an empty slot for a key not yet present, so a first use and a destroyed
        // texture take the same branch below.
        eng::Ref<eng::Texture2D>& slot = textures[key];
        if (!slot)
            slot = MakeTexture(key, colour);
    }
    return textures;
}

eng::Texture2D* DefaultColourTextures::Get(const std::string& key) {
    const auto& textures = GetTextures();
    const auto found = textures.find(key);
    if (found == textures.end())
        throw eng::KeyNotFoundException("DefaultColourTextures: no texture for the colour key '" + key + "'");
    return found->second.get();
}

eng::Sprite* DefaultColourTextures::CreateSprite(const std::string& key) {
    eng::Texture2D* texture = Get(key);
    // The sprite gets its name and rectangle here and its texture in the next step.
    eng::Sprite* sprite = eng::Sprite::Create(texture->name(), eng::Rect(0.0f, 0.0f, kSize, kSize));
    sprite->set_texture(texture);
    return sprite;
}

}  // namespace game
