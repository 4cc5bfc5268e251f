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
class Text;
}  // namespace eng

namespace game {
class MenuCursor;
}

namespace game::owned {

class NameRow;

// Up to twelve names in four columns and three rows under a title, handing the chosen name to its owner.
// The names are the texts (text 0) of the records of the name table whose int 1 equals int 6 of one
// record of the owner table. Up and down move by grid row and stop at the edges; left and right move by
// cell and wrap, also while held; decide hands over the name under the cursor, cancel tells the owner with
// sound 902; a click moves the cursor, a click on the cell under it decides. The grid hides itself when it
// wakes: its owner fills it, installs the callbacks and shows it. Main thread only.
class NamePickerGrid : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kRowCount = 12;
    static constexpr std::int32_t kColumns = 4;
    // The title's place in the menus' key table.
    static constexpr std::int32_t kTitlePlace = 173;
    // The part every cell is copied from.
    static constexpr const char* kRowKey = "NamePickerRow";

    // Prefab settings: where the cells go, the title, and the tables the names come from.
    eng::Ref<eng::GameObject> rowParent;
    eng::Ref<eng::Text> title;
    TableId ownerTable = TableId::Character;
    TableId nameTable = TableId::Content;

    std::function<void(const std::string&)> onDecide;
    std::function<void()> onCancel;

    void Awake() override;
    void Update() override;

    // The names of the owner record with the id in the cells (past the twelfth dropped, an unknown id
    // shows none); the number of names.
    std::int32_t Setup(std::int32_t recordId);
    // The cursor on the first cell showing the name; the first cell for an empty name or one not shown.
    void SelectByName(const std::string& name);
    void SetFocused(bool focused);
    void ShowTitle();
    void HighlightIndex(std::int32_t index);
    void HighlightCurrent();
    void PlaceCursor();
    void ClearTexts();
    // One more cell with the text; null when none could be made.
    NameRow* AddRow(const std::string& text);
    void OnRowClicked(std::int32_t index);

    std::int32_t cursorIndex() const;
    const std::vector<eng::Ref<NameRow>>& rows() const { return rows_; }
    MenuCursor* cursor() const { return cursor_.get(); }

    std::string TypeName() const override { return "owned::NamePickerGrid"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    NameRow* MakeRow();
    NameRow* RowAt(std::int32_t index) const;
    void Decide(std::int32_t index) const;
    void Step();
    std::int32_t ShownRowCount() const;
    std::vector<std::string> NamesOf(std::int32_t recordId) const;

    std::vector<eng::Ref<NameRow>> rows_;
    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeat_;
};

}  // namespace game::owned
