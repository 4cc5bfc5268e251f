#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/data/master/TableId.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
class RawImage;
class Sprite;
class Text;
}  // namespace eng

namespace game {
class MenuCursor;
class MasterRecord;
}  // namespace game

namespace game::owned {

class PortraitCell;

// Six portraits in two rows of three, one for each of the first records of the entry table, with a
// description line for the selected one; the chosen record's id goes to the owner. Up and down move by row
// and stop at the edges, left and right walk through all cells and wrap; a held key repeats ever faster. A
// click selects a cell, a click on the selected one decides. A table of fewer than six records gives as many
// cells as it has records. Main thread only.
class PortraitGridScreen : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kCellCount = 6;
    static constexpr std::int32_t kColumns = 3;
    // The part every cell is copied from.
    static constexpr const char* kCellKey = "PortraitGridCell";

    // Prefab settings: where the cells go, the large picture, the description line, and the tables the
    // entries and their texts come from (by default the characters, whose int 6 names their job: the
    // sample's first six are the four heroes and two people of Emberford).
    eng::Ref<eng::GameObject> gridParent;
    eng::Ref<eng::RawImage> picture;
    eng::Ref<eng::Text> descriptionLabel;
    TableId entryTable = TableId::Character;
    TableId linkedTable = TableId::Table23;

    std::function<void(std::int32_t)> onDecide;
    std::function<void()> onCancel;

    void Start() override { Setup(); }
    void Update() override;

    // Builds the cells, hooks their clicks and makes the cursor on the first cell.
    void Setup();
    void BuildCells();
    // A cell for the record under the grid; null when the cell's part cannot be made.
    PortraitCell* CreateCell(const MasterRecord* record);
    void HookClickHandlers();
    // The cursor on the cell at its index; hidden when no shown cell has that index.
    void PlaceCursor();
    void RefreshHighlights();
    // The cursor on the first cell showing the record; the first cell when none does.
    void SelectById(std::int32_t id);
    // The description (text 1 of the linked record) of the entry record; empty for an id the tables lack.
    void SetDescription(std::int32_t id);
    void SetPicture(const eng::Sprite* sprite);
    void OnCellClicked(std::int32_t index);

    std::int32_t cursorIndex() const;
    const std::vector<eng::Ref<PortraitCell>>& cells() const { return cells_; }
    MenuCursor* cursor() const { return cursor_.get(); }

    std::string TypeName() const override { return "owned::PortraitGridScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void OnRepeat();
    std::int32_t ActiveCellCount() const;
    PortraitCell* CellAt(std::int32_t index) const;

    std::vector<eng::Ref<PortraitCell>> cells_;
    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeat_;
    bool built_ = false;
};

}  // namespace game::owned
