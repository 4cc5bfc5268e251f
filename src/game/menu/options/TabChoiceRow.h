#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/options/EquipViews.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class MenuCursor;
}

namespace game::options {

// One choice of the tab row: its id and text, whether it may be decided (a disabled choice is grey), its
// click part, the two cursor anchors (solid and marked) and its label.
class TabChoiceItem : public eng::MonoBehaviour {
public:
    bool enabled = true;
    std::int32_t id = 0;
    std::string text;
    ClickPart clickPart;
    eng::Ref<eng::GameObject> firstMarker;
    eng::Ref<eng::GameObject> secondMarker;
    eng::Ref<eng::Text> label;
    bool highlighted = false;

    // Cleared, then the entry stored, its text shown (unless empty) in the normal colour, both markers shown.
    void Bind(std::int32_t entryId, const std::string& entryText);
    void Clear();
    // The label colour: grey when disabled, else the highlight when on, else normal.
    void ApplyColour(bool on);
    void SetHighlighted(bool on);
    // SetHighlighted only when the flag differs from the current one.
    void SetHighlightedIfChanged(bool on);
    // The label shown with the text unless it is empty; both markers shown.
    void SetText(const std::string& shown);
    void ShowMarkers();

    std::string TypeName() const override { return "options::TabChoiceItem"; }
};

// A row of three choices (ids 1, 2, 3) with a cursor: Left and Right move it with wrap-around and a constant
// 0.23 s repeat, Decide reports the id under the cursor (a disabled choice refuses with sound 4), Cancel
// reports back; one choice can be marked (the cursor blinks on its second anchor). Main thread only.
class TabChoiceRow : public eng::MonoBehaviour {
public:
    static constexpr const char* kItemKey = "EquipTabItem";
    static constexpr float kRepeatSeconds = 0.23f;

    std::int32_t selectedId = 0;
    std::function<void(std::int32_t)> onDecide;
    std::function<void()> onCancel;
    std::vector<eng::Ref<TabChoiceItem>> items;
    // How an item is made under the parent; by default a copy of the tab item prefab.
    std::function<TabChoiceItem*(eng::GameObject*)> makeItem;

    // The three items made under the parent (texts of places 3, 44 and 45), the cursor on the first, the
    // clicks wired.
    void Build(eng::GameObject* parent);
    // To the first choice unless the cursor memory is on (force: always); the cursor steady.
    void ResetCursor(bool force);
    // The cursor onto the item's solid anchor and its id selected; nothing past the items. Answers the id,
    // or the item count when nothing happened.
    std::int32_t SelectIndex(std::int32_t index);
    void SetClicksEnabled(bool on);
    void SetItemEnabled(std::int32_t itemId, bool isEnabled);
    void MarkItem(std::int32_t itemId, bool show);
    void Tick();
    void RefreshHighlight();
    void OnItemClicked(TabChoiceItem* item);

    MenuCursor* cursor() const { return cursor_.get(); }
    std::int32_t CursorIndex() const;

    std::string TypeName() const override { return "options::TabChoiceRow"; }

private:
    void RepeatAction();
    TabChoiceItem* ItemAt(std::int32_t index) const;

    eng::Ref<MenuCursor> cursor_;
    RepeatTimer repeat_;
};

}  // namespace game::options
