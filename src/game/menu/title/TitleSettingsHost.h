#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/menu/options/SaveFailedNotice.h"
#include "game/menu/title/LentClosures.h"
#include "game/menu/title/TitlePanels.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
}

namespace game {
class KeyGuideBar;
class MenuCursor;
class UiComponentRef;
struct MessageRequest;
}  // namespace game

namespace game::options {
class OptionRow;
class OptionsScreen;
class SelectableLabel;
}  // namespace game::options

namespace game {

class TitleMenu;
class TitleSettingsHeader;

// The title's settings window: three options panels (language, display, and the one holding the key
// configuration), one shown at a time under a header with a tab per panel, opened by the Settings group's
// commands (16 and 17 the pad's or the keyboard's key configuration, 18 language, 19 display). The panels own
// their rows and popups; the window owns which panel is current, the value list that opens under an option
// row (its own cursor, key repeat, paging and highlight), the questions before a language or display change
// is applied and before leaving, the key guides, and writing the options file after an applied change.
// Main thread only.
class TitleSettingsHost : public TitleOverlayPanel {
public:
    static constexpr std::int32_t kPadKeysCommand = 16;
    static constexpr std::int32_t kKeyboardKeysCommand = 17;
    static constexpr std::int32_t kLanguageCommand = 18;
    static constexpr std::int32_t kDisplayCommand = 19;

    // The states; there is no 11.
    static constexpr int kIdle = 0;
    static constexpr int kOpenLanguageTab = 1;
    static constexpr int kLanguagePanel = 2;
    static constexpr int kLanguageList = 3;
    static constexpr int kLanguageConfirm = 4;
    static constexpr int kOpenDisplayTab = 5;
    static constexpr int kDisplayPanel = 6;
    static constexpr int kDisplayList = 7;
    static constexpr int kDisplayConfirm = 8;
    static constexpr int kPadConfig = 9;
    static constexpr int kKeyboardConfig = 10;
    static constexpr int kLeaveConfirm = 12;

    // The value list pages by this many rows.
    static constexpr std::int32_t kValuePage = 10;

    // Prefab settings; may be missing.
    eng::Ref<TitleSettingsHeader> header;
    // The panels in the order language, display, key configuration.
    std::vector<eng::Ref<options::OptionsScreen>> panels;
    eng::Ref<KeyGuideBar> guideBar;
    // Where the guide bar lives while no popup is open.
    eng::Ref<eng::GameObject> guideHome;

    // What runs when the window closes (after leaving or when the key configuration closes).
    std::function<void()> closeAction;

    // The guide bar cleared, the title remembered, the header initialised, the panels initialised and the
    // value cursor made (hidden) when there are panels, the states built, the window hidden in state 0.
    void Initialize(TitleMenu* title);
    void InitializePanels();
    // The window shown or hidden (the title's parts take the opposite); hiding returns to state 0.
    void SetShown(bool shown);
    // The title's order of the show operations for a Settings command.
    void OpenTab(std::int32_t command);
    void ShowLanguageTab(bool shown);
    void ShowDisplayTab(bool shown);
    void ShowKeyConfigTab(bool shown, std::int32_t command);
    // The header's caption for a Settings command; the empty text for any other command.
    void SetCaptionForCommand(std::int32_t command);
    static std::string CaptionForCommand(std::int32_t command);
    // The per-frame step: the current state's update.
    void Tick();

    // Leaving: nothing pending, the window hidden, every language and display row back at its configured
    // value, the current panel's cursor on its first row, and the close action run.
    void CloseAll();
    void OnKeyConfigClosed();

    int state() const;
    std::int32_t openedCommand() const { return openedCommand_; }
    bool changesPending() const { return changesPending_; }
    options::OptionsScreen* currentPanel() const { return currentPanel_; }
    options::OptionRow* focusedRow() const { return focusedRow_; }
    MenuCursor* valueCursor() const { return valueCursor_.get(); }
    // The value list's rows, held by reference: a row the drop-down destroys reads as null (and hidden).
    using ValueRows = std::vector<eng::Ref<options::SelectableLabel>>;
    options::SelectableLabel* currentValueRow() const { return currentValueRow_.get(); }
    const ValueRows& valueRows() const { return valueRows_; }
    // The value list's scroll position, 1 at its first row and 0 at its last (1 with one row or none).
    float valueScroll() const { return valueScroll_; }
    // The value list's position of a shown-row index: the index plus the hidden rows before it.
    static std::int32_t RawValuePosition(const ValueRows& rows, std::int32_t index);
    static std::int32_t ShownValueRowCount(const ValueRows& rows);
    static float ValueScrollAt(std::int32_t rawPosition, std::int32_t rowCount);

    // The value list (states 3 and 7): the given rows taken, the cursor made under the focused row's list
    // holder and put on the option's current value.
    void OpenValueList(const std::vector<options::SelectableLabel*>& rows, std::int32_t option);
    // The cursor on the shown row at the index (nothing past the shown rows), the row highlighted, the list
    // scrolled to it (side: 0 no scroll, 1 to the top edge, 2 to the bottom; -1 as the row lies).
    void MoveValueCursor(std::int32_t index, bool scroll, std::int32_t side = -1);
    void OnValueRowClicked(std::int32_t position);

    std::string TypeName() const override { return "TitleSettingsHost"; }
    // The notice of a failed options write while it is up; it takes the input until its button closes it.
    ChoicePopup* saveFailedNotice() const { return saveFailed_.Get(); }

protected:
    // Writes the options file; a failed write logs its code and shows the failure notice.
    void SaveOptions();
    // The write itself (OptionsFile::SaveReported), answering its result code.
    virtual int WriteOptionsFile();

private:
    options::OptionsScreen* Panel(std::size_t index) const;
    void BuildStates();
    void ChangeState(int key);
    void RememberState();
    void ReturnToRememberedState();
    void AttachGuideHome();
    void AttachGuideToPopupLayer();
    void SetGuide(std::vector<MessageRequest> requests);
    void ShowKeyConfigGuide();
    void ShowPanelGuide(bool pending);
    void ShowPopupGuide();
    void ShowValueListGuide();
    void SetOptionRowsEnabled(bool on);
    void ResetPanelRows(options::OptionsScreen* panel);
    void SetCursorShown(bool shown);
    void MakeCurrent(options::OptionsScreen* panel);

    void EnterLanguageTab();
    void EnterDisplayTab();
    void EnterPanel(int key, options::OptionsScreen* panel, int applyState);
    void EnterLanguagePanel();
    void EnterDisplayPanel();
    void UpdatePanel(options::OptionsScreen* panel, std::int32_t option, int listState, int applyState);
    void UpdateLanguagePanel();
    void UpdateDisplayPanel();
    void EnterLanguageList();
    void EnterDisplayList();
    void UpdateValueList(int returnState);
    void EnterLanguageConfirm();
    void EnterDisplayConfirm();
    void OnConfirmed();
    void ApplyOptionValue(std::int32_t option, std::int32_t value);
    void EnterPadConfig();
    void EnterKeyboardConfig();
    void EnterKeyConfig(bool pad);
    void EnterLeaveConfirm();
    void UpdateLeaveConfirm();
    void OnDisplayRowPointed(options::OptionRow* row);

    void NumberValueRows();
    void WireValueRowClicks();
    title::LentClosures::OptionRowClick ValueRowClick();
    void HighlightCurrentValueRow();
    void OnValueCursorRepeat();
    void DecideValue();

    std::unique_ptr<StateMachine<int>> states_;
    int rememberedState_ = kIdle;
    std::int32_t openedCommand_ = 0;
    eng::Ref<MenuCursor> valueCursor_;
    eng::Ref<UiComponentRef> cursorSwitch_;
    ValueRows valueRows_;
    eng::Ref<options::SelectableLabel> currentValueRow_;
    float valueScroll_ = 1.0f;
    RepeatTimer repeatTimer_;
    options::OptionsScreen* currentPanel_ = nullptr;
    options::OptionRow* focusedRow_ = nullptr;
    bool changesPending_ = false;
    bool inputGuard_ = false;
    SaveFailedNotice saveFailed_;
};

}  // namespace game
