#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace game {
class ContentRecord;
class MenuCursor;
}  // namespace game

namespace game::owned {

class LabelSlot;
class RecordChoiceRow;

// Up to fifteen records in two columns, by name (text 0), with the description (text 2) of the one under
// the cursor in its frame's label. It only browses: the four directions move the cursor (a press at once, a
// held key repeating; only a press's first step wraps between the top and bottom grid rows), a click moves
// it, and cancel tells the owner with sound 902. The rows are copies of the row part under the frame's
// object. Main thread only.
class RecordBrowseGrid : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kRowCount = 15;
    static constexpr std::int32_t kColumns = 2;
    // The part every row is copied from.
    static constexpr const char* kRowKey = "RecordBrowseRow";

    // Prefab setting: the frame (rows under its object, the description in its label).
    eng::Ref<LabelSlot> frame;
    std::function<void()> onCancel;

    // The frame emptied, the fifteen rows made and blanked, the cursor made (hidden) and the clicks bound.
    void Initialize();
    void SetCursorVisible(bool visible);
    // Row i shows the record with ids[i] (a 0 hides the row); rows past the ids are hidden.
    void SetData(const std::vector<std::int32_t>& ids);
    // The cursor back on the first row unless cursor memory is on, then placed with its description.
    void Open();
    // The owner's per-frame call while it browses.
    void Tick();
    void OnRowClicked(std::int32_t index);

    std::int32_t cursorIndex() const;
    const std::vector<eng::Ref<RecordChoiceRow>>& rows() const { return rows_; }
    MenuCursor* cursor() const { return cursor_.get(); }

    std::string TypeName() const override { return "owned::RecordBrowseGrid"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void Step();
    void PlaceCursorAndDescribe();
    void HighlightSelected();
    std::int32_t ShownRowCount() const;

    std::vector<eng::Ref<RecordChoiceRow>> rows_;
    std::map<std::int32_t, const ContentRecord*> records_;
    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeat_;
};

}  // namespace game::owned
