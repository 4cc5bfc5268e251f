#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/menu/grids/GalleryItem.h"
#include "game/menu/lists/CommandRows.h"

namespace game {

// One cell of the gallery grid: the record's number and name, coloured as the current cell or not, and the
// object the grid's cursor follows. A pointer click hands the grid the cell's index (its click target, which
// the grid sets). Main thread only.
class GalleryGridRow : public eng::MonoBehaviour, public eng::IPointerClickHandler {
public:
    // Prefab settings.
    eng::Ref<eng::Text> numberLabel;
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::GameObject> cursorAnchor;
    lists::RowClickTarget clickTarget;

    // The number label shows the id with the gallery's number format, the name label the name.
    void SetItem(const GalleryItem& item);
    // Both labels take the current colour (255, 216, 0) or the normal one (240, 240, 240).
    void SetHighlight(bool highlight);
    void Clear();
    void OnPointerClick(const eng::PointerEventData& /*event*/) override { clickTarget.Click(); }

    const GalleryItem& item() const { return item_; }
    static std::string FormatNumber(std::int32_t id);

    std::string TypeName() const override { return "GalleryGridRow"; }

private:
    GalleryItem item_;
};

}  // namespace game
