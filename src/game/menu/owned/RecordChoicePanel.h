#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Text;
}

namespace game {
class MasterRecord;
class MenuCursor;
}  // namespace game

namespace game::owned {

class RecordChoiceRow;

// Six master records, one a row (its name), under a menu cursor, with the description of the record under
// the cursor. Up and down move the cursor over the shown rows (a press at once, a held key repeating), decide
// hands the cursor row's record id to the owner, cancel tells the owner; a click on the cursor row decides,
// on another row moves the cursor there, and both play the cursor sound. Main thread only.
class RecordChoicePanel : public eng::MonoBehaviour {
public:
    static constexpr std::size_t kRowCount = 6;

    // Prefab settings; each may be missing.
    std::vector<eng::Ref<RecordChoiceRow>> rows;
    eng::Ref<eng::Text> description;

    std::function<void(std::int32_t recordId)> onDecide;
    std::function<void()> onCancel;

    // The records shown, in row order (a row past them is hidden); string column 0 is a record's name key,
    // string column 1 its description key. The cursor goes to the first row.
    void SetRecords(const std::vector<const MasterRecord*>& records);
    // The cursor on the first row holding the record id, else on the first row; no callback runs.
    void SelectById(std::int32_t id);
    // The owner's per-frame call while the panel has the focus.
    void Tick();
    // The click action of a row's button.
    void OnRowClicked(const RecordChoiceRow& row);

    std::int32_t cursorIndex() const;
    // The record of the row under the cursor, or null.
    const MasterRecord* CursorRecord() const;

    std::string TypeName() const override { return "RecordChoicePanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void EnsureCursor();
    void BindRowClicks();
    void PlaceCursor();
    void RefreshHighlight();
    void ShowDescription();
    void Step();
    std::int32_t ShownRowCount() const;
    RecordChoiceRow* RowAt(std::int32_t position) const;

    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeat_;
    std::int32_t index_ = 0;
    bool clicksBound_ = false;
};

}  // namespace game::owned
