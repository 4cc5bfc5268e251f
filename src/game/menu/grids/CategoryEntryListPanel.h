#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/menu/grids/CatalogueListPanel.h"

namespace game {
class MasterRecord;
namespace setup {
struct CatalogueCategory;
}
}  // namespace game

namespace game::grids {

// The entry list of the category screen: the catalogue list's rows, cursor, key repeat, page jumps and row
// clicks over one category's entries, with the category's name as header. It differs from the catalogue list
// in a few points: the cursor change carries the cursor index, the third button does not block decide,
// SetEntries shows the cursor, the wheel is read only while the list moves, the top arrow hides from 0.99,
// rows are never locked, and JumpTo moves the cursor from the thumbnails. The owner steps Frame every frame.
// Main thread only.
class CategoryEntryListPanel : public CatalogueListPanel {
public:
    using CategoryLookup = std::function<const MasterRecord*(std::int32_t id)>;

    // From here up only the down arrow shows.
    static constexpr float kTopPosition = 0.99f;

    // The category table's record of an id (none when the table lacks it); set by the owner, which knows
    // the table its categories come from. Without it the header stays.
    CategoryLookup categoryRecords;

    CategoryEntryListPanel();

    // As the catalogue list's Setup, without the header. NullReferenceException without resources.
    void Setup(setup::CatalogueResources* resources, CursorChange onCursorChange, Decided onDecide);
    // The header from text 0 of the category's record; a category the table lacks changes nothing.
    void SetHeader(const setup::CatalogueCategory& category);
    // The cursor onto the index, selected (without scrolling) once its row exists, with the step sound.
    void JumpTo(std::int32_t index);
    // Decide on the entry at the cursor (what a second click on the selected thumbnail does).
    void DecideSelected() { Decide(); }
    // The frame's key repeat and wheel, then the row tasks.
    void Frame();

    std::string TypeName() const override { return "grids::CategoryEntryListPanel"; }
};

}  // namespace game::grids
