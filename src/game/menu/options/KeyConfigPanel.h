#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/data/hooks/KeyBindingRow.h"
#include "game/menu/options/SaveFailedNotice.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
class ScrollRect;
class Text;
}  // namespace eng

namespace game {
class ChoicePopup;
class KeyGuideBar;
class MenuCursor;
class MenuGuideHost;
}  // namespace game

namespace game::options {

class KeyConfigRow;

// The key configuration: four pages over rows of input actions. The pad list (device column 17) and the
// keyboard list (column 18, with the mouse rows for decide and cancel) rebind; the pad view and the keyboard
// view only show the bindings of a view mode (0, 1 or 2). Each list also has a reset row (the device's
// defaults, after a question) and a view row (its view page). Deciding an action row captures the next
// accepted button or key and exchanges it with the action that had it; the tables of the configuration
// store are applied to the live input and the options file is written at once.
//
// States: 0 idle, 1 pad list, 2 pad capture, 3 pad view, 4 pad reset question, 5 keyboard list, 6 keyboard
// capture, 7 keyboard view, 8 keyboard reset question. Changes go through requestedState and are taken at
// the end of Tick. The pad pages need a connected joystick: without one the panel closes. Rows come from
// the prefab; without any the panel builds its own (BuildRows). Main thread only.
class KeyConfigPanel : public eng::MonoBehaviour {
public:
    static constexpr int kIdle = 0;
    static constexpr int kPadList = 1;
    static constexpr int kPadCapture = 2;
    static constexpr int kPadView = 3;
    static constexpr int kPadReset = 4;
    static constexpr int kKeyList = 5;
    static constexpr int kKeyCapture = 6;
    static constexpr int kKeyView = 7;
    static constexpr int kKeyReset = 8;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kCancelSound = 902;
    static constexpr float kScrollStep = 0.05f;
    // Pad buttons a capture accepts are 0 to 3.
    static constexpr int kLastAssignablePadButton = 3;

    using Action = std::function<void()>;
    Action closed;
    Action popupOpened;
    Action popupClosed;

    // Prefab settings: the row lists (each keeps the rows that can show before those that stay hidden; the
    // keyboard lists end with their mouse rows), the pages and bodies, the title, the four headers, the
    // scroll arrows and scroll rects, and the cursors' parent.
    std::vector<eng::Ref<KeyConfigRow>> padRows;
    std::vector<eng::Ref<KeyConfigRow>> keyRows;
    std::vector<eng::Ref<KeyConfigRow>> spareRows;
    std::vector<eng::Ref<KeyConfigRow>> padViewRows;
    std::vector<eng::Ref<KeyConfigRow>> keyViewRows;
    eng::Ref<eng::GameObject> padPage;
    eng::Ref<eng::GameObject> keyPage;
    eng::Ref<eng::GameObject> padListBody;
    eng::Ref<eng::GameObject> keyListBody;
    eng::Ref<eng::GameObject> padViewBody;
    eng::Ref<eng::GameObject> keyViewBody;
    eng::Ref<eng::Text> title;
    std::vector<eng::Ref<eng::Text>> headers;
    eng::Ref<eng::GameObject> upArrow;
    eng::Ref<eng::GameObject> downArrow;
    eng::Ref<eng::ScrollRect> keyListScroll;
    eng::Ref<eng::ScrollRect> padViewScroll;
    eng::Ref<eng::ScrollRect> keyViewScroll;
    eng::Ref<eng::GameObject> cursorParent;
    float scrollStep = kScrollStep;
    // Key guide targets: the menu host when the options are a menu page, else a bar.
    MenuGuideHost* guideHost = nullptr;
    eng::Ref<KeyGuideBar> guideBar;
    eng::Ref<eng::GameObject> guideHome;
    int viewMode = 0;

    // Makes the rows in code where the prefab gives none: pad list 4 action rows, reset and view; keyboard
    // list 13 action rows, 2 mouse rows, reset and view; pad view 11 rows; keyboard view 13 rows and 3 mouse
    // rows; each under its body (or the panel).
    void BuildRows();
    // The state machine, the headers, the rows cleared and set to their column, the cursors (when a cursor
    // parent is set) and the row clicks. Idle until an open operation.
    void Initialize();
    // The current state's step, then the requested state.
    void Tick();
    void OpenPadList(const std::string& caption);
    void OpenKeyboardList(const std::string& caption);
    void OpenPadView(const std::string& caption, int mode);
    void OpenKeyboardView(const std::string& caption, int mode);
    void Close();
    // A click on a row: on the cursor's row it decides, on another it moves the cursor there.
    void OnRowClicked(KeyConfigRow* row);

    bool isClosed() const { return isClosed_; }
    void set_isClosed(bool value) { isClosed_ = value; }
    bool isCapturing() const { return isCapturing_; }
    void set_isCapturing(bool value) { isCapturing_ = value; }
    void set_requestedState(int state) { requestedState_ = state; }
    int currentState() const { return states_ ? states_->CurrentKey() : kIdle; }
    bool hasState() const { return states_ && states_->HasCurrentState(); }
    std::int32_t cursorIndex() const { return cursorIndex_; }
    KeyConfigRow* selectedRow() const;
    ChoicePopup* popup() const;
    // The notice of a failed options write while it shows; it takes the input until its button closes it.
    ChoicePopup* saveFailedNotice() const { return saveFailed_.Get(); }
    // The rows a page's cursor moves over: those shown and enabled, counted from the first.
    static std::int32_t ActiveCount(const std::vector<eng::Ref<KeyConfigRow>>& rows);
    // The key guide last given to the targets.
    const std::vector<MessageRequest>& lastGuide() const { return lastGuide_; }

    // The default row data of each page (or the installed provider's).
    static KeyBindingRows PadListData();
    static KeyBindingRows KeyListData();
    static KeyBindingRows KeyMouseData();
    static KeyBindingRows PadViewData(int mode);
    static KeyBindingRows KeyViewData(int mode);
    static KeyBindingRows KeyViewMouseData();

    std::string TypeName() const override { return "options::KeyConfigPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);
    virtual bool JoystickConnected() const;

private:
    using Rows = std::vector<eng::Ref<KeyConfigRow>>;
    void InitStateMachine();
    void InitRows();
    void EnterIdle();
    void EnterList(bool pad);
    void UpdatePadList();
    void UpdateKeyboardList();
    void EnterCapture(bool pad);
    void UpdatePadCapture();
    void UpdateKeyboardCapture();
    void EnterView(bool pad);
    void UpdateView(bool pad);
    void EnterResetConfirm(bool pad);
    void UpdateResetConfirm();
    void ListInput(eng::ScrollRect* scroll, Rows& rows);
    void ViewInput(eng::ScrollRect* scroll);
    void SelectRow(std::int32_t index, eng::ScrollRect* scroll, Rows& rows);
    void UpdateScrollArrows(eng::ScrollRect* scroll);
    static void SetupRows(std::int32_t column, Rows& rows, const KeyBindingRows& data);
    static Rows MouseRows(const Rows& rows);
    void OnListDecide(bool pad);
    void OnListCancel();
    void AssignPadButton(std::int32_t actionSlot, int button);
    void AssignKey(int kind, std::int32_t actionSlot, int keyCode);
    void OnResetAnswered(bool pad, bool confirmed);
    void AttachGuide(bool onTop);
    void ShowGuide(std::vector<MessageRequest> requests, bool toBar, bool toHost);
    void ClearGuides();
    void ClosePopup();
    void SetCursorsShown(bool main, bool value);
    // Writes the options file; a failed write shows the failure notice, the bindings in memory staying.
    void SaveOptions();

    std::unique_ptr<StateMachine<int>> states_;
    int requestedState_ = kIdle;
    bool isClosed_ = true;
    bool isCapturing_ = false;
    bool capturePulse_ = false;
    std::int32_t cursorIndex_ = 0;
    eng::Ref<KeyConfigRow> selected_;
    eng::Ref<MenuCursor> cursor_;
    eng::Ref<MenuCursor> valueCursor_;
    eng::Ref<ChoicePopup> popup_;
    SaveFailedNotice saveFailed_;
    RepeatTimer repeat_;
    Action onDecide_;
    Action onCancel_;
    std::vector<MessageRequest> lastGuide_;
};

}  // namespace game::options
