#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class Image;
class Sprite;
class Text;
}  // namespace eng

namespace game {

class MasterRecord;
namespace setup {
class CatalogueResources;
class OverrideFlags;
}  // namespace setup

// The component of a page's part marker; it holds one object reference, which the page view clears when it
// goes.
class CataloguePart : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Object> held;

    std::string TypeName() const override { return "CataloguePart"; }
};

// The picture half of the pointer catalogue screen: the selected entry's page picture with its part markers
// placed over it in an 800-unit space (y growing downwards), the mark of an entry the player does not have
// (which shows the placeholder picture, sprite key 1, and no parts), and the count of entries the player has
// against all. The pool holds ten parts and grows on demand. Main thread only.
class CataloguePageView : public eng::MonoBehaviour {
public:
    // The page picture records (int 1 the sprite key, int 3 its layout record) and the layout records (int 1
    // the id, ints 3 and 4 the layout's width and height), in table order. The game has no such tables yet:
    // its pages keep the scale (0, 0) and show no parts.
    struct Tables {
        std::function<std::vector<const MasterRecord*>()> pictures;
        std::function<std::vector<const MasterRecord*>()> layouts;
    };

    static constexpr const char* kPartAssetKey = "CataloguePart";
    static constexpr std::int32_t kCountCaptionKey = 481;
    static constexpr std::int32_t kPlaceholderSprite = 1;
    static constexpr std::size_t kPoolSize = 10;
    static constexpr float kSpace = 800.0f;

    // Prefab settings.
    eng::Ref<eng::Text> countCaption;
    eng::Ref<eng::Text> registeredCountText;
    eng::Ref<eng::Text> totalCountText;
    eng::Ref<eng::Image> picture;
    eng::Ref<eng::GameObject> partsParent;
    eng::Ref<eng::GameObject> unregisteredMark;

    Tables tables;

    // The part prefab resolved (none without resources), ten parts made, the sprites filled, parts hidden.
    void Setup(setup::CatalogueResources* resources);
    void SetCounts(std::int32_t total, std::int32_t registered);
    void ShowPage(std::int32_t page, const setup::OverrideFlags* entry);
    CataloguePart* CreatePart();
    void HideParts();
    void PlacePart(CataloguePart* part, const eng::Vector2& position);
    // Positions divided by the scale; a scale with a zero component hides every part (the positions have no
    // usable place then).
    void ShowParts(const std::vector<eng::Vector2>& positions, const eng::Vector2& scale);
    // The page scale of the entry's page (0, 0 unless its layout flag is set and the tables hold its layout).
    eng::Vector2 PageScale(std::int32_t page, const setup::OverrideFlags& entry) const;
    void Dispose();

    const std::vector<eng::Ref<CataloguePart>>& parts() const { return parts_; }
    std::map<std::int32_t, eng::Sprite*>& sprites() { return sprites_; }

    std::string TypeName() const override { return "CataloguePageView"; }

private:
    // The sprite of the key, else the placeholder picture's.
    eng::Sprite* SpriteOf(std::int32_t key) const;

    eng::Ref<eng::GameObject> partPrefab_;
    std::vector<eng::Ref<CataloguePart>> parts_;
    std::map<std::int32_t, eng::Sprite*> sprites_;
};

}  // namespace game
