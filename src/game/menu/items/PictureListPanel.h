#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/items/PictureEntry.h"

namespace eng {
class GameObject;
}

namespace game {

class LabeledButton;
class MenuCursor;
class RecyclingListView;

// The pointer-driven gallery's list of pictures: one row per picture-table row (its number and title) on a
// recycling list view, a cursor on the current row, a back and a confirm button. A click on the current row
// (or the confirm button) makes its picture the cache's current one and raises `confirmed`; a click on
// another row makes it current. Back raises `back`. Each showing puts the cursor on the cache's current
// picture. Every part is optional. Main thread only.
class PictureListPanel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<RecyclingListView> listView;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<LabeledButton> backButton;
    eng::Ref<LabeledButton> confirmButton;
    std::function<void()> confirmed;
    std::function<void()> back;

    // The parts shown, the buttons bound, the cursor made on row 0, the entries read and bound.
    void Setup();
    void BindButtons();
    // One entry per picture-table row in table order, its title the message of the row's title key.
    static std::vector<PictureEntry> BuildEntries();
    void BindList();
    void BindRow(const PictureEntry& entry, eng::GameObject* row);
    // The cursor on the cache's current picture (the list scrolled to it when its row is not built), then
    // Select.
    void RestoreSelection();
    // The cursor on current's entry (0 when none matches), kept in view, the selected look on it, the rows
    // filled again.
    void Select();
    // The cursor follows its row (hidden without one); with `scroll` a row out of view is scrolled in: side
    // 1 to the top, side 2 to the bottom; mode 0 asks the view which side.
    void FollowCursor(bool scroll, std::int32_t mode);
    const PictureEntry* MarkSelected();
    void OnRowClicked(const PictureEntry& entry);
    void Confirm();
    void OnConfirmButton() { Confirm(); }
    void OnBack();
    void SetCursorVisible(bool visible);
    void RefreshCursor();
    bool IsCurrent(const PictureEntry& entry) const { return current_ && current_->id == entry.id; }
    // Picks are taken again (a confirm or back takes one pick until the next showing).
    void SetTakingPicks(bool taking) { takingPicks_ = taking; }

    const std::vector<PictureEntry>& entries() const { return entries_; }
    std::int32_t cursorIndex() const;
    MenuCursor* cursor() const { return cursor_.get(); }

    std::string TypeName() const override { return "PictureListPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    eng::Routine RefreshCursorAtFrameEnd();

    std::vector<PictureEntry> entries_;
    eng::Ref<MenuCursor> cursor_;
    std::optional<PictureEntry> current_;
    bool takingPicks_ = true;
};

}  // namespace game
