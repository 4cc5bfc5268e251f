/*
 * Builds one-colour textures on demand and caches them in a table held by the running engine's
 * services. Get fills a kind's slot the first time and hands out the same texture afterwards,
 * while CreateSprite makes a new sprite around that shared texture on each call.
 */
#include "game/core/SolidColorTextures.h"

#include "engine/core/Engine.h"

namespace game {

namespace {
// One slot per kind, indexed by the enum's value, so the kinds must stay numbered from 0 without
// gaps and below kKindCount.
struct SolidColorTable {
    std::array<eng::Ref<eng::Texture2D>, SolidColorTextures::kKindCount> textures;
};

const char* NameOf(SolidColorTextures::Kind kind) {
    switch (kind) {
        case SolidColorTextures::Kind::White:
            return "SolidWhite";
        case SolidColorTextures::Kind::Transparent:
            return "SolidTransparent";
        case SolidColorTextures::Kind::Black:
            return "SolidBlack";
        case SolidColorTextures::Kind::FlatNormal:
            return "SolidFlatNormal";
    }
    return "Solid";
}
}  // namespace

eng::Color SolidColorTextures::ColorOf(Kind kind) {
    switch (kind) {
        case Kind::White:
            return eng::Color(1.0f, 1.0f, 1.0f, 1.0f);
        case Kind::Transparent:
            return eng::Color(0.0f, 0.0f, 0.0f, 0.0f);
        case Kind::Black:
            return eng::Color(0.0f, 0.0f, 0.0f, 1.0f);
        case Kind::FlatNormal:
            // A normal map stores each axis as value * 0.5 + 0.5, so this colour decodes to (0, 0,
            // 1), a normal pointing straight out of the surface.
            return eng::Color(0.5f, 0.5f, 1.0f, 1.0f);
    }
    return eng::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

eng::Texture2D* SolidColorTextures::Get(Kind kind) {
    eng::Ref<eng::Texture2D>& slot =
        eng::Engine::Current().Service<SolidColorTable>().textures[static_cast<std::size_t>(kind)];
    // An empty slot means the texture was never made or has since been destroyed; both cases build
    // it below.
    if (slot)
        return slot.get();
    eng::Texture2D* texture = eng::Texture2D::Create(kSize, kSize, NameOf(kind));
    texture->filterMode = eng::FilterMode::Point;
    const eng::Color color = ColorOf(kind);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            texture->SetPixel(x, y, color);
    texture->Apply();
    slot = texture;
    return texture;
}

eng::Sprite* SolidColorTextures::CreateSprite(Kind kind) {
    eng::Texture2D* texture = Get(kind);
    eng::Sprite* sprite = eng::Sprite::Create(texture->name(), eng::Rect(0.0f, 0.0f, kSize, kSize));
    sprite->set_texture(texture);
    return sprite;
}

}  // namespace game
