#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/data/master/CharacterRecord.h"

namespace eng {
class Sprite;
class Texture2D;
}  // namespace eng

namespace game {

struct ViewerLayoutRecord;

// What a viewer screen holds for one shown item: the ten image names of the viewer layout (in the viewer's
// order, see ViewerLayoutRecord::InViewerOrder), the sprites made for them by key, and the sprites of one of
// twelve display kinds. A copy shares nothing with its source and starts with a new empty record. Main
// thread only.
class ViewerSpriteSet {
public:
    ViewerSpriteSet() = default;
    explicit ViewerSpriteSet(const ViewerLayoutRecord& layout);
    ViewerSpriteSet(const ViewerSpriteSet& other);
    ViewerSpriteSet& operator=(const ViewerSpriteSet&) = delete;

    // Ten names, from the layout in the viewer's order.
    void SetNames(const ViewerLayoutRecord& layout);
    // The name at the index; empty at or past the end. ArgumentOutOfRangeException for a negative index.
    std::string GetName(std::int32_t index) const;
    const std::vector<std::string>& Names() const { return names; }

    // The sprite under the key; null when there is none or it was destroyed.
    eng::Sprite* GetSprite(std::int32_t key) const;
    // ArgumentException for a key already present; NullReferenceException for no sprite.
    void AddSprite(std::int32_t key, eng::Sprite* sprite);
    // A sprite over the whole texture (pivot (0, 0), 100 pixels per unit) added as AddSprite does;
    // NullReferenceException for no texture.
    void AddTextureSprite(std::int32_t key, eng::Texture2D* texture);
    // The live sprites of the kind's keys in the kind's order (0: 0, 1; 1: 2; 2: 3, 4; 3: 5; 4: 6, 7; 5: 8,
    // 9; 6 and 7: 0, 6, 8; 8: 5, 1; 9: 6, 8, 0; 10 and 11: 5, 0); empty (no list) for another kind or when
    // none of them is there.
    std::vector<eng::Sprite*> GetSprites(std::int32_t kind) const;
    bool HasSprites(std::int32_t kind) const { return !GetSprites(kind).empty(); }

    std::vector<std::string> names;
    CharacterRecord record;
    std::string title;
    std::int32_t selectedIndex = -1;
    std::int32_t extraValue = 0;
    std::map<std::int32_t, eng::Ref<eng::Sprite>> sprites;
};

}  // namespace game
