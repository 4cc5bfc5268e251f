#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {
class MenuCursor;
}

namespace game::items {

// One row of the record pick list: the catalogue record it shows, its button, the anchor the cursor sits
// under and its highlight mark. A click hands the row's entry id to the click callback, when one is set.
class RecordPickRow : public eng::MonoBehaviour {
public:
    using Clicked = std::function<void(std::int32_t)>;

    // Prefab settings.
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Text> label;
    eng::Ref<eng::GameObject> cursorAnchor;
    eng::Ref<eng::GameObject> highlight;

    // The label emptied and the row shown again, and the button's one click listener (a second Init
    // replaces it, so a row never reports a click twice).
    void Init();
    std::int32_t entryId() const { return entryId_; }
    void SetEntryId(std::int32_t id) { entryId_ = id; }
    bool IsHighlighted() const { return highlighted_; }
    void SetHighlighted(bool on);
    bool HasClickCallback() const { return static_cast<bool>(clicked_); }
    // Replaces the click callback; an empty one makes clicks do nothing.
    void SetClickCallback(Clicked clicked) { clicked_ = std::move(clicked); }
    // What a pointer click on the row's button does.
    void Click();

    std::string TypeName() const override { return "RecordPickRow"; }

private:
    std::int32_t entryId_ = 0;
    bool highlighted_ = false;
    Clicked clicked_;
};

// The fifteen-row list of catalogue records whose ids the user data keeps: each shown row carries the
// record's id and shows its name, a label shows the description of one record, and a menu cursor (hidden
// after set-up) marks a row. The list keeps the index of the row last selected by id. It holds no rule of
// its own: its controller decides what a click does. Main thread only.
class RecordPickList : public eng::MonoBehaviour {
public:
    static constexpr std::size_t kRowCount = 15;
    // The part key of the row prefab.
    static constexpr const char* kRowKey = "RecordPickRow";

    // Prefab settings: the header (the rows' parent) and its description.
    eng::Ref<eng::GameObject> rowParent;
    eng::Ref<eng::Text> description;
    eng::Ref<MenuCursor> cursor;
    // The distance between two rows' centres, the first row at the parent's origin and each next one below;
    // 0 leaves every row where its prefab puts it.
    float rowPitch = 0.0f;

    // Resets the header, makes the fifteen rows from the row prefab (once) and hides the cursor under the
    // first row.
    void Initialize();
    // A row made from the row prefab under the parent; null when the prefab or its row is missing.
    static RecordPickRow* CreateRow(eng::GameObject* parent);
    // Init on every row.
    void InitRows();
    // The header hidden with its description emptied; Reset empties the description and shows both.
    void HideHeader();
    void ResetHeader();
    // The ids in ascending order, one shown row per id (the first fifteen) with the name of the id's
    // catalogue record; the other rows hidden. An id without a record shows an empty name. The caller's
    // list keeps its order.
    void SetIds(const std::vector<std::int32_t>& ids);
    // The first row of the id highlighted, every other row not.
    void Highlight(std::int32_t id);
    // The description of the id's catalogue record; empty for an id without one.
    void ShowDescription(std::int32_t id);
    // The cursor under the first row of the id, its highlight and description, and its index remembered.
    // An id no row holds changes nothing.
    void Select(std::int32_t id);
    // The cursor under the remembered row with cursor memory on (a remembered index past the rows takes the
    // first), else under the first row; that row's description and highlight.
    void RefreshCursor();

    const std::vector<eng::Ref<RecordPickRow>>& rows() const { return rows_; }
    // The rows that show an entry (the first shownCount rows).
    std::size_t shownCount() const { return shownCount_; }
    std::int32_t rememberedIndex() const { return rememberedIndex_; }
    void SetRememberedIndex(std::int32_t index) { rememberedIndex_ = index; }

    std::string TypeName() const override { return "RecordPickList"; }

private:
    void AttachCursor(const RecordPickRow& row);

    std::vector<eng::Ref<RecordPickRow>> rows_;
    std::size_t shownCount_ = 0;
    std::int32_t rememberedIndex_ = 0;
};

}  // namespace game::items
