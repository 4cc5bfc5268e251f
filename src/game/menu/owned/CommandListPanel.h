#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class MenuCursor;
class ValueListEntry;
}  // namespace game

namespace game::owned {

class CommandListLayout;
class CommandRowView;
class InfoTextPanel;

// The item screen's command list: commands 1 (use), 3 (key items) and 2 (arrange), the last opening a
// sub-list of sort options (1 by hand, 3 name, 4 kind, 5 count, and 6 reading in language 1). Commands 1
// and 3 and a chosen option go to the owner through the decide callback; command 2 is refused with sound 4
// while no owned item can be arranged. Modes: 1 main list, 2 sub-list. The lists move with key repeat (the
// main list wraps; the sub-list wraps only on a fresh press) and take mouse clicks. Main thread only.
class CommandListPanel : public eng::MonoBehaviour {
public:
    static constexpr int kMainList = 1;
    static constexpr int kSubList = 2;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;
    static constexpr std::int32_t kCancelSound = 902;

    // Set by the owner; each optional.
    std::function<void(std::int32_t command, std::int32_t option)> onDecide;
    std::function<void()> onCancel;
    std::function<void(const std::vector<MessageRequest>&)> onGuide;

    // Prefab settings: the containers, the description line, and the rows: those placed in the panel's
    // prefab are used in order (commands 1, 3, 2; then the options), any further ones copied from the row
    // prefabs under their containers.
    eng::Ref<CommandListLayout> layout;
    eng::Ref<eng::Text> description;
    // The description window (its empty marker shows on the main list), and the two lists' cursors: the
    // main cursor on anchor A of its row (anchor B while it is parked on a chosen command), the sub cursor on
    // its option's anchor. A cursor the prefab does not place is made by Initialize, under the first row's
    // anchor A and the first option's anchor.
    eng::Ref<InfoTextPanel> descriptionWindow;
    eng::Ref<MenuCursor> mainCursor;
    eng::Ref<MenuCursor> subCursor;
    std::vector<eng::Ref<CommandRowView>> placedRows;
    std::vector<eng::Ref<ValueListEntry>> placedOptions;
    eng::Ref<eng::GameObject> commandRowPrefab;
    eng::Ref<eng::GameObject> optionRowPrefab;

    // Builds the rows (once) and enters the main list.
    void Initialize();
    void SetMode(int mode);
    void EnterMainList() { SetMode(kMainList); }
    // The per-frame step of the current mode.
    void Tick();
    // Marks the row of the command (0 none) as chosen while parked, and moves the main cursor there.
    void Select(std::int32_t command, bool parked);
    void RefreshCommand2();
    // Every row shows its command's caption again.
    void RefreshCaptions();
    // The main cursor back to the first row unless cursor memory is on; the sub cursor always back.
    void ResetCursors();
    // Whether clicks reach the rows.
    void SetInteractable(bool interactable);
    // Clicks on a row or an option, by position (a click on the row under the cursor decides it).
    void ClickCommand(std::int32_t index);
    void ClickOption(std::int32_t index);
    // Whether some owned item can be arranged: not of kind 2, some stored, and not all of them reserved.
    static bool HasSortableItems();
    // The note shown for a sort option (empty for an unknown one).
    static std::string OptionDescription(std::int32_t option);

    int mode() const { return mode_; }
    std::int32_t mainIndex() const { return mainIndex_; }
    std::int32_t subIndex() const { return subIndex_; }
    bool mainParked() const { return parked_; }
    const std::vector<eng::Ref<CommandRowView>>& rows() const { return rows_; }
    const std::vector<eng::Ref<ValueListEntry>>& options() const { return options_; }

    std::string TypeName() const override { return "owned::CommandListPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void BuildCommandRows();
    void BuildOptionRows();
    void WireClicks(bool on);
    void HighlightCommand();
    void HighlightOption();
    void ShowDescription(const std::string& text);
    void UpdateMain();
    void UpdateSub();
    void Decide();
    void DecideOption();
    void PublishGuide(bool subList);
    void MoveCursorToCommand();
    void MoveCursorToOption();
    CommandRowView* RowAt(std::int32_t index) const;
    ValueListEntry* OptionAt(std::int32_t index) const;

    std::vector<eng::Ref<CommandRowView>> rows_;
    std::vector<eng::Ref<ValueListEntry>> options_;
    RepeatTimer repeatTimer_;
    std::int32_t mainIndex_ = 0;
    std::int32_t subIndex_ = 0;
    bool parked_ = false;
    bool interactable_ = true;
    int mode_ = 0;
};

}  // namespace game::owned
