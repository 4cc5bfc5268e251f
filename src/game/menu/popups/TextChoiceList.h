#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Transform;
}  // namespace eng

namespace game {
class MenuCursor;
}  // namespace game

namespace game::popups {

class TextChoiceHeader;
class TextChoiceRow;

// Up to twelve texts as clickable rows under a title: the names of the jobs whose int column 1 is a
// character's int column 6. One text is the current value; a click on a row selects it (the
// selection-changed action), a click on the selected row decides it (the decided action). Main thread only.
class TextChoiceList : public eng::MonoBehaviour {
public:
    using TextAction = std::function<void(const std::string&)>;

    static constexpr std::size_t kRowCount = 12;
    // The asset-name table's group and key of the row prefab.
    static constexpr const char* kRowGroup = "ui_popup";
    static constexpr const char* kRowKey = "TextChoiceRow";

    TextAction onSelectionChanged;
    TextAction onDecided;
    // Prefab settings: the title and the transform the rows are copied under (the list's own when missing).
    eng::Ref<TextChoiceHeader> header;
    eng::Ref<eng::Transform> rowParent;
    eng::Ref<MenuCursor> cursor;
    // One entry per row made, null where the copy had no row.
    std::vector<eng::Ref<TextChoiceRow>> rows;

    // Once: the title reset, the twelve rows made, the list hidden and the cursor under the first row's
    // icon. ArgumentOutOfRangeException when no row was made.
    void Initialize();
    // The rows cleared and filled with the names linked to the character record (the first twelve; a row
    // past them hidden); the value becomes the first name, or none. A character id the tables lack shows
    // no name.
    void Setup(std::int32_t recordId);
    void CreateRows();
    // A row copied from the row prefab and set up with the text; null when the copy has no row.
    // NullReferenceException when the prefab is not loaded.
    TextChoiceRow* CreateRow(const std::string& text);
    void ClearRows();
    void ClearValue();
    void SetCursorIndex(std::int32_t index);
    // The cursor on the first row showing the text; row 0 for the empty text or a text no row shows; a
    // missing text leaves the cursor.
    void SelectByText(const std::optional<std::string>& text);
    void ClearSelection();
    void SetCursorVisible(bool visible);
    void SetRowsInteractable(bool interactable);
    // The label of the row at the cursor. ArgumentOutOfRangeException past the rows.
    std::string GetSelectedText() const;
    // The decided action with the value, when both are set.
    void InvokeDecided();
    void OnRowClicked(const std::string& text);

    const std::optional<std::string>& value() const { return value_; }

    std::string TypeName() const override { return "TextChoiceList"; }

private:
    TextChoiceRow* RowAt(std::size_t position) const;
    std::int32_t CursorIndex() const;
    // The first row whose label is the text; 0 when none is.
    std::int32_t PositionOf(const std::string& text) const;
    void PlaceCursor(std::int32_t index);

    std::optional<std::string> value_;
};

}  // namespace game::popups
