#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/owned/IFocusPanel.h"
#include "game/system/input/MessageRequest.h"

namespace eng {
class Text;
}

namespace game {
class MenuGuideHost;
}

namespace game::owned {

class CommandListPanel;
class ItemDetailPager;
class ItemTargetPicker;
class MenuHelpWindow;
class OwnedItemListPanel;
struct OwnedItemRow;

// The item screen of the field menu: a command bar (the CommandListPanel: 1 use items, 2 arrange, 3 key
// items), the owned item list and the target picker. States: 0 idle, 1 command bar, 2 use list, 3 key items
// (browsed), 4 arrange list, 5 target picker, 7 key-item detail (the detail pager; cancel there goes back to
// the use list). The arrange command's sort options sort the items at once and
// stay on the bar. A list with nothing in it falls back to the command bar at once; after the
// final copy of an item is used the screen goes back to the use list when another item can be used, else to
// the bar. A learning item is used directly, its message pinned for three seconds. Cancelling the bar
// raises the closed event for the menu. Main thread only.
class ItemMenuScreen : public eng::MonoBehaviour, public IFocusPanel {
public:
    static constexpr int kIdle = 0;
    static constexpr int kCommandBar = 1;
    static constexpr int kUseList = 2;
    static constexpr int kKeyItems = 3;
    static constexpr int kArrangeList = 4;
    static constexpr int kPicker = 5;
    static constexpr int kDetail = 7;
    // How long a learning use's text stays pinned.
    static constexpr float kPinSeconds = 3.0f;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;
    // A direct learning use chimes in build variant 5.
    static constexpr std::int32_t kLearnChimeVariant = 5;
    static constexpr std::int32_t kLearnChimeSound = 905;
    static constexpr std::int32_t kCancelSound = 902;

    // Prefab settings.
    eng::Ref<CommandListPanel> commandList;
    eng::Ref<OwnedItemListPanel> itemList;
    eng::Ref<ItemTargetPicker> picker;
    eng::Ref<MenuHelpWindow> helpWindow;
    eng::Ref<ItemDetailPager> detailPanel;
    // Whether a key item decided in the use list opens its detail (else it refuses with sound 4).
    bool keyItemsOpenDetail = false;

    ItemMenuScreen();

    // The set-up after the screen is made, one part a frame: the help window, the command bar, the item
    // list, the picker and the detail pager, then state 0 on the sixth frame. Keeps the menu frame and hides
    // the screen until its page shows.
    eng::Routine SetupRoutine(MenuGuideHost* host);
    MenuGuideHost* guideHost() const { return guideHost_; }

    // Shows the screen on the command bar (with the list back on its first rows) or hides it.
    void SetShown(bool shown);
    void Tick();
    void ChangeState(int state);
    // The command bar's decision: command 1, 2 or 3 with its value (2 with value 1 arranges).
    void OnCommandDecided(std::int32_t command, std::int32_t value);
    void OnItemChosen(const OwnedItemRow& row);
    void OnUseListRowDecided(const OwnedItemRow& row);
    void OnKeyListRowDecided(const OwnedItemRow& row);
    // Whether some owned item can be listed for use, and some key item for the key-item list.
    static bool AnyItemQualifies();
    static bool AnyKeyItemQualifies();
    // The arrange command's option that picks the two items by hand; the others are sort kinds.
    static constexpr std::int32_t kArrangeByHand = 1;

    int state() const { return states_.CurrentKey(); }
    // The command bar's row under its cursor.
    std::int32_t commandCursor() const;
    // The command shown as chosen (0 none) and every command marked since the screen was shown, in order.
    std::int32_t markedCommand() const { return markedCommand_; }
    const std::vector<std::int32_t>& markHistory() const { return markHistory_; }
    void SetClosedHandler(std::function<void()> handler) { closed_ = std::move(handler); }

    // IFocusPanel: the page's action is the closed handler; ready while the picker asks nothing.
    void SetAction(std::function<void()> action) override { closed_ = std::move(action); }
    void SetRequests(Request, Request) override {}
    bool IsReady() const override { return true; }
    void SetActive(bool active) override { SetShown(active); }
    void OnFocused() override {}
    std::int32_t GetValue() const override { return state(); }
    void Reset() override { ChangeState(kIdle); }
    void SetPage(std::int32_t) override {}
    void Enter(const EquipMemberArgs&) override {}
    void OnFocusedAfter() override {}
    std::int32_t Step() override {
        Tick();
        return state();
    }

    std::string TypeName() const override { return "owned::ItemMenuScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void OnDestroy() override;

private:
    void SelectCommand(std::int32_t command, bool marked);
    void PrepareCommandList();
    void EnterCommandBar();
    void EnterUseList();
    void EnterKeyItems();
    void EnterArrangeList();
    void EnterPicker();
    void EnterDetail();
    void OnDetailClosed();
    void ShowDetailGuide(bool extra);
    // The help line: the header variants and the root by state, and the text (ignored while pinned unless
    // forced).
    void ShowHelpFor(int state);
    void SetHelp(const std::string& text, bool force);
    void UpdateCommandBar();
    void UpdateList();
    void OnPickerClosed();
    void BackToBar(std::int32_t command);
    void PinHelp(const std::string& text);
    // The help text of the row under the list's cursor, written forced (which lifts a pin).
    void RestoreDescription();
    // A learning use's message: the item text record's second key (the effect's third parameter names the
    // record), its variables filled in and made ready for display. Empty, with a warning, for no record.
    static std::string LearnMessage(std::int32_t messageId);
    void SetGuide(std::vector<MessageRequest> requests);
    // The frame's key guide for the lists (with the extra-text toggle when the row has one), and for the
    // key-item list. The picker writes its own.
    void ShowListGuide(bool extra);
    void ShowKeyItemGuide();

    StateMachine<int> states_;
    std::function<void()> closed_;
    MenuGuideHost* guideHost_ = nullptr;
    std::vector<std::int32_t> markHistory_;
    eng::Coroutine waitRoutine_;
    bool commandListReady_ = false;
    std::int32_t markedCommand_ = 0;
    std::int32_t chosenItem_ = 0;
    // The row most recently focused or decided.
    std::shared_ptr<OwnedItemRow> chosenRow_;
    int wantedState_ = kIdle;
};

}  // namespace game::owned
