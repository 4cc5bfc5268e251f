/*
 * Builds atlases from existing sprites or from JSON text and hands out copies of their sprites.
 * Parse makes the sprites itself and then goes through Create, so both kinds of atlas are
 * registered alike; the ownsSprites_ flag is what later tells Release whether the sprites go with
 * the atlas.
 */
#include "engine/ui/SpriteAtlas.h"

#include <exception>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/json/JsonMapping.h"
#include "engine/ui/Sprite.h"

namespace eng {

namespace {
struct AtlasSpriteRecord {
    std::string name;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};
FIELDS(AtlasSpriteRecord, name, x, y, width, height);

struct AtlasRecord {
    std::vector<AtlasSpriteRecord> sprites;
};
FIELDS(AtlasRecord, sprites);

// The copy is a new registered engine object at each call, but it refers to the same texture as
// the original.
Sprite* CopyOf(const Sprite& original) {
    Sprite* copy = Sprite::Create(original.name() + SpriteAtlas::kCopySuffix, original.rect(),
                                  original.pivot(), original.pixelsPerUnit());
    copy->set_texture(original.texture());
    return copy;
}
}  // namespace

SpriteAtlas* SpriteAtlas::Create(std::string name, const std::vector<Sprite*>& sprites) {
    auto* atlas = new SpriteAtlas();
    Engine::Current().Register(atlas);
    atlas->set_name(std::move(name));
    for (Sprite* sprite : sprites)
        atlas->sprites_.emplace_back(sprite);
    return atlas;
}

SpriteAtlas* SpriteAtlas::Parse(std::string name, std::string_view text) {
    std::optional<AtlasRecord> record;
    try {
        // A standard exception from the JSON mapping is turned into a FormatException, so callers
        // handle one error type and see which atlas failed.
        record = Json::FromJson<AtlasRecord>(text);
    } catch (const std::exception& e) {
        throw FormatException("sprite atlas '" + name + "': " + e.what());
    }
    if (!record.has_value())
        throw FormatException("sprite atlas '" + name + "': the text holds no atlas");
    // Every entry is checked before any sprite is made: a sprite made for a refused atlas would stay an
    // engine object that nothing refers to.
    for (const AtlasSpriteRecord& entry : record->sprites)
        if (entry.name.empty())
            throw FormatException("sprite atlas '" + name + "': a sprite without a name");
    std::vector<Sprite*> sprites;
    // The text gives neither pivot nor scale, so Create's defaults apply: a centred pivot and 100
    // pixels per unit. No texture is set here.
    for (const AtlasSpriteRecord& entry : record->sprites)
        sprites.push_back(Sprite::Create(entry.name, Rect(entry.x, entry.y, entry.width, entry.height)));
    // The name is moved only here, after the last error message that needs it.
    SpriteAtlas* atlas = Create(std::move(name), sprites);
    atlas->ownsSprites_ = true;
    return atlas;
}

void SpriteAtlas::Release(SpriteAtlas* atlas) {
    if (atlas == nullptr)
        return;
    // The sprites go first, because the list naming them is part of the atlas.
    if (atlas->ownsSprites_)
        for (const Ref<Sprite>& sprite : atlas->sprites_)
            Object::DestroyImmediate(sprite.get());
    Object::DestroyImmediate(atlas);
}

std::vector<Sprite*> SpriteAtlas::GetSprites() const {
    std::vector<Sprite*> copies;
    copies.reserve(sprites_.size());
    // References that no longer hold a sprite are skipped, so the result can be shorter than
    // spriteCount().
    for (const Ref<Sprite>& sprite : sprites_)
        if (sprite)
            copies.push_back(CopyOf(*sprite));
    return copies;
}

// Searches in atlas order, so the first of several sprites with the same name wins. Repeated calls
// make further copies, which the caller has to destroy.
Sprite* SpriteAtlas::GetSprite(std::string_view spriteName) const {
    for (const Ref<Sprite>& sprite : sprites_)
        if (sprite && sprite->name() == spriteName)
            return CopyOf(*sprite);
    return nullptr;
}

}  // namespace eng
