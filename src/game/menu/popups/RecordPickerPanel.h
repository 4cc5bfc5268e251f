#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class MasterRecord;
class MenuCursor;
}  // namespace game

namespace game::popups {

class PickerRow;

// Six character records as picture rows with their names, under a menu cursor, with the description of the
// record chosen last. A click on a row selects it (the select action) and shows its description; a click on
// the selected row confirms it (the confirm action); both report the record id. Main thread only.
class RecordPickerPanel : public eng::MonoBehaviour {
public:
    using IdAction = std::function<void(std::int32_t recordId)>;

    static constexpr std::size_t kRowCount = 6;
    // The asset-name table's group and key of the row prefab.
    static constexpr const char* kRowGroup = "ui_popup";
    static constexpr const char* kRowKey = "PickerRow";

    // Prefab settings: the object the rows are copied under (the panel's own when missing), the mark and the
    // description.
    eng::Ref<eng::GameObject> rowParent;
    eng::Ref<eng::GameObject> mark;
    eng::Ref<eng::Text> description;

    // One entry per row made, null where the copy had no row.
    std::vector<eng::Ref<PickerRow>> rows;
    IdAction onSelect;
    IdAction onConfirm;
    eng::Ref<MenuCursor> cursor;

    // The rows built, then the cursor under the first row's anchor.
    void Initialize();
    // A row for each of the first six records of the character table, in table order; a table of fewer
    // leaves the rest out.
    void BuildRows();
    // A row copied from the row prefab and showing the record; null when the copy has no row.
    // NullReferenceException when the prefab is not loaded.
    PickerRow* CreateRow(const MasterRecord* record);
    // The cursor index set, only that row selected and the cursor under its anchor.
    void SetCursor(std::int32_t position);
    // The cursor on the first row of the id; no action runs. InvalidOperationException when no row has it.
    void SelectById(std::int32_t id);
    // The id of the record at the cursor; 0 without a row or record there.
    std::int32_t GetSelectedId() const;
    // The position of the first row whose record has the record's id (or the id); 0 when none has.
    std::int32_t IndexOfRecord(const MasterRecord* record) const;
    std::int32_t IndexOfId(std::int32_t id) const;
    // The description of the id's record (its linked record's string column 1); empty when the tables lack
    // either.
    void ShowDescriptionById(std::int32_t id);
    void SetDescriptionText(const std::string& text);
    void SetMarkActive(bool active);
    // The clicked row selected and its description shown, then confirm when it was selected already, else
    // select. InvalidOperationException when no row holds the record.
    void OnRowClicked(const MasterRecord* record);

    std::string TypeName() const override { return "RecordPickerPanel"; }

private:
    PickerRow* RowAt(std::int32_t position) const;
    // The first row whose record has the id; -1 when none has.
    std::int32_t FindId(std::int32_t id) const;
};

}  // namespace game::popups
