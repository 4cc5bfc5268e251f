#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class Sprite;

// Sprites packed into one asset. The atlas hands its sprites out as copies, each named after its original
// with the engine's copy marker appended (kCopySuffix); the caller owns and destroys the copies.
class SpriteAtlas final : public Object {
public:
    static constexpr const char* kCopySuffix = "(Clone)";

    // An atlas of the given sprites (engine objects; the atlas only refers to them).
    static SpriteAtlas* Create(std::string name, const std::vector<Sprite*>& sprites);
    // An atlas read from its text: {"sprites": [{"name", "x", "y", "width", "height"}]} (pixels). A text
    // that is not such a record, or a sprite without a name, is a FormatException naming the atlas, and
    // leaves no sprite made. The sprites it reads belong to the atlas: Release destroys them with it.
    static SpriteAtlas* Parse(std::string name, std::string_view text);
    // Destroys the atlas now, and the sprites Parse read for it, which nothing else refers to (an atlas
    // of Create leaves its sprites to their owner). Null is ignored.
    static void Release(SpriteAtlas* atlas);

    std::size_t spriteCount() const { return sprites_.size(); }
    // Copies of every sprite, in the atlas's order.
    std::vector<Sprite*> GetSprites() const;
    // A copy of the sprite of that name; null when the atlas has none.
    Sprite* GetSprite(std::string_view spriteName) const;

    std::string TypeName() const override { return "SpriteAtlas"; }

private:
    std::vector<Ref<Sprite>> sprites_;
    bool ownsSprites_ = false;
};

}  // namespace eng
