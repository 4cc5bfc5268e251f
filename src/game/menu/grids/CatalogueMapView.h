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
class MenuCursor;
namespace setup {
class CatalogueResources;
class OverrideFlags;
}  // namespace setup
}  // namespace game

namespace game::grids {

// The page view of the catalogue map screen: one page of the selected entry at a time, its page image with
// the entry's location markers placed on it, or for an unrevealed entry the placeholder image under a cover;
// the header, the revealed and total counts, and a cursor shown while the view has focus. Marker points are
// cells of 16 units on an 800-unit reference square, scaled to the page image's size with y growing
// downwards. A page whose area cannot be measured (no location flag, a page or area record the tables lack,
// an area of zero size) shows no markers, and a page image the sprites lack shows the placeholder. Main
// thread only.
class CatalogueMapView : public eng::MonoBehaviour {
public:
    using Records = std::function<std::vector<const MasterRecord*>()>;

    static constexpr const char* kMarkerAssetKey = "CatalogueMarker";
    static constexpr std::int32_t kHeaderKey = 481;
    static constexpr std::int32_t kInitialMarkers = 10;
    static constexpr std::int32_t kPlaceholderImage = 1;
    static constexpr float kCellUnits = 16.0f;
    static constexpr float kReferenceSize = 800.0f;

    // Prefab settings.
    eng::Ref<eng::Text> headerLabel;
    eng::Ref<eng::Text> revealedLabel;
    eng::Ref<eng::Text> totalLabel;
    eng::Ref<eng::Image> pageImage;
    eng::Ref<eng::GameObject> markerContainer;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<eng::GameObject> cover;
    eng::Ref<eng::GameObject> cursorCompanion;
    // The page table (int 1 the page image id, int 3 the area id) and the area table (int 1 the area id,
    // ints 3 and 4 its width and height in cells), in table order; none by default.
    Records pageRecords;
    Records areaRecords;

    // Ten markers made under the container, the cursor made (hidden), the image table's sprites taken, the
    // header written. NullReferenceException without resources; without the marker asset the first marker
    // cannot be made (NullReferenceException naming it).
    void Setup(setup::CatalogueResources* resources);
    // Shows the page (past the last: the last) of the entry; a null entry only hides the markers.
    void ShowPage(std::int32_t page, const setup::OverrideFlags* entry);
    void SetCounts(std::int32_t total, std::int32_t revealed);
    void SetCursorVisible(bool visible);
    bool IsCursorEnabled() const;
    void HideMarkers();
    void Dispose();

    const std::vector<eng::Ref<eng::GameObject>>& markers() const { return markers_; }
    // The page images by id, as Setup took them from the resources.
    std::map<std::int32_t, eng::Sprite*>& sprites() { return sprites_; }
    MenuCursor* cursor() const { return cursor_.get(); }
    // The cells-to-reference scale of the entry's page: (0, 0) when it cannot be measured.
    eng::Vector2 PageScale(std::int32_t imageId) const;

    std::string TypeName() const override { return "grids::CatalogueMapView"; }

private:
    eng::GameObject* CreateMarker();
    void PlaceMarker(eng::GameObject* marker, const eng::Vector2& point) const;
    void PlaceMarkers(const std::vector<eng::Vector2>& points, const eng::Vector2& scale);
    eng::Sprite* SpriteOf(std::int32_t imageId) const;

    eng::Ref<eng::GameObject> markerAsset_;
    std::vector<eng::Ref<eng::GameObject>> markers_;
    std::map<std::int32_t, eng::Sprite*> sprites_;
    eng::Ref<MenuCursor> cursor_;
};

}  // namespace game::grids
