#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class ChoicePopup;
class MenuGuideHost;
class MenuCursor;
}  // namespace game

namespace game::options {

class OptionRow;

// The options screen: a vertical list of option rows (which option ids a screen shows is its prefab's data),
// a cursor with key repeat (wrapping only on the first step of a press), clicks, the focused row's
// description, and the leaving actions (return to the title, quit) behind a two-option confirmation popup
// that opens on its second option. It polls no Cancel and owns no state machine: a host drives it and
// installs its actions. Rows not active in the scene are outside the cursor's range. Main thread only.
class OptionsScreen : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;
    using RowAction = std::function<void(OptionRow*)>;

    // Option ids with behaviour of their own here.
    static constexpr std::int32_t kGamepadKeys = 17;
    static constexpr std::int32_t kKeyboardKeys = 18;
    static constexpr std::int32_t kPopupKind19 = 19;
    static constexpr std::int32_t kReturnToTitle = 21;
    static constexpr std::int32_t kQuitGame = 22;
    static constexpr std::int32_t kLanguage = 23;
    static constexpr std::int32_t kDisplayMode = 24;
    static constexpr std::int32_t kResolution = 25;
    static constexpr std::int32_t kApply = 28;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;
    // The main state the return to the title asks for, and the cover fade before it.
    static constexpr int kTitleState = 14;
    static constexpr float kLeaveFadeSeconds = 0.3f;

    bool listOpen = false;
    OptionRow* currentRow = nullptr;
    std::int32_t chosenValueIndex = 0;
    std::string chosenValueName;
    std::map<std::int32_t, std::int32_t> valueIndices;
    std::map<std::int32_t, std::string> valueTexts;
    RowAction onValueListOpened = [](OptionRow*) {};
    Action onPopupOpened = [] {};
    RowAction onRowPointed = [](OptionRow*) {};
    // Prefab settings.
    std::vector<eng::Ref<OptionRow>> rows;
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> overlay;
    eng::Ref<eng::Text> descriptionText;
    eng::Ref<eng::GameObject> scrollUpArrow;
    eng::Ref<eng::GameObject> scrollDownArrow;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<MenuCursor> cursor;
    eng::Ref<ChoicePopup> popup;
    Action pendingConfirmAction;
    Action onLeft = [] {};
    Action onPopupDeclined = [] {};
    Action onApplyRequested = [] {};

    // Rows reset and set up (positions written), the cursor made once (hidden) and on the first row, clicks
    // wired, the overlay hidden.
    virtual void Initialize();
    // The per-frame input: only the popup while one is open; nothing more with suppressInput.
    virtual void Update(bool suppressInput);
    using eng::MonoBehaviour::Update;
    virtual void SetKeyConfigGuideHost(MenuGuideHost* host) { keyConfigGuideHost_ = host; }
    virtual void UpdateKeyConfig() {}
    // A row's look by its option id: its label; the leaving rows show no value part.
    virtual void SetupRow(OptionRow* row);
    virtual void ShowReturnToTitlePopup();
    virtual void ShowQuitPopup();
    virtual void ShowKind19Popup();
    virtual void SetShown(bool shown);
    virtual void SetOverlayShown(bool shown);
    // The four key-guide operations hosts call while setting up; they show nothing.
    virtual void BuildGuideA() {}
    virtual void BuildGuideB() {}
    virtual void BuildGuideC() {}
    virtual void BuildGuideD() {}
    // The description text of the option (kind 17 or 18 asks for the key configuration's).
    virtual std::string GetDescription(std::int32_t optionId, std::int32_t kind);
    virtual void SetActionForPopup(std::int32_t kind);

    void FocusRow(MenuCursor* rowCursor, std::int32_t side);
    void RefocusCurrentRow();
    void ResetCursor();
    void HighlightRow(OptionRow* row);
    void UpdateScrollArrows();
    void RefreshRowStates();
    bool IsRowDisabled(const OptionRow* row) const;
    bool IsUnavailableGamepadRow(const OptionRow* row) const;
    static bool HasGamepad();
    void Decide(bool fromPointer, bool fromListPart, bool fromRowClick);
    void OnLeftArrowClicked();
    void OnRightArrowClicked();
    void SetCursorActive(bool active);
    void ShowCursor(bool held);

    // The confirmation popup (one at a time): entry 0 confirms (message place 177), entry 1 declines (178)
    // and is preselected.
    void ShowConfirmPopup(std::int32_t kind, const std::string& caption, const std::string& message);
    void OnPopupConfirmed();
    void OnPopupDeclinedChosen();
    void ReturnToTitle();
    void QuitGame();
    bool IsPopupOpen() const;
    void UpdatePopup();
    bool SetApplyRowState(bool enabled);
    void OpenKeyConfig(std::int32_t kind) { (void)kind; }

    // The rows the cursor moves over: those active and enabled in the scene.
    std::int32_t ActiveRowCount() const;
    std::int32_t cursorIndex() const;

    std::string TypeName() const override { return "options::OptionsScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);
    // The main state change of the return to the title.
    virtual void ChangeMainState(int state);
    virtual void QuitApplication();

private:
    void ResetRows();
    void WireRowClicks();
    void OnRowClicked(OptionRow* row);
    void OnListClicked(OptionRow* row);
    void OnCursorRepeat();
    void OpenValueList();
    void ClosePopup();
    OptionRow* RowAtCursor() const;

    RepeatTimer repeatTimer_;
    MenuGuideHost* keyConfigGuideHost_ = nullptr;
};

}  // namespace game::options
