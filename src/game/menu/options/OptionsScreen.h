#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/platform/Screen.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class SceneSetController;
class ChoicePopup;
class InputAction;
class KeyGuideBar;
class MenuGuideHost;
class MenuCursor;
}  // namespace game

namespace game::options {

class KeyConfigPanel;
class OptionRow;

// The options screen: a vertical list of option rows (which option ids a screen shows is its prefab's data),
// a cursor with key repeat (wrapping only on the first step of a press), clicks, the focused row's
// description, the choice and slider rows (Left and Right change the value, which is applied to the live
// services and stored in the user record's settings at once), and the leaving actions (return to the title,
// quit) behind a two-option confirmation popup that opens on its second option. It polls no Cancel and owns
// no state machine: a host drives it and installs its actions. Rows not active in the scene are outside the
// cursor's range. Main thread only.
class OptionsScreen : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;
    using RowAction = std::function<void(OptionRow*)>;

    // Option ids with behaviour of their own here.
    static constexpr std::int32_t kCursorMemory = 4;
    static constexpr std::int32_t kFlagB = 5;
    static constexpr std::int32_t kMessageSpeed = 6;
    static constexpr std::int32_t kFixedChoice7 = 7;
    static constexpr std::int32_t kGlobalSpeed = 8;
    static constexpr std::int32_t kVolumeGroup0 = 9;
    static constexpr std::int32_t kVolumeGroup1 = 10;
    static constexpr std::int32_t kEffectVolume = 11;
    static constexpr std::int32_t kFixedChoice12 = 12;
    static constexpr std::int32_t kGamepadKeys = 17;
    static constexpr std::int32_t kKeyboardKeys = 18;
    static constexpr std::int32_t kPopupKind19 = 19;
    static constexpr std::int32_t kReturnToTitle = 21;
    static constexpr std::int32_t kQuitGame = 22;
    static constexpr std::int32_t kLanguage = 23;
    // The languages the language list offers: ids 1 to 12.
    static constexpr std::int32_t kLanguageCount = 12;
    static constexpr std::int32_t kDisplayMode = 24;
    static constexpr std::int32_t kResolution = 25;
    static constexpr std::int32_t kConfigValueC = 26;
    static constexpr std::int32_t kGlobalFlag = 27;
    static constexpr std::int32_t kApply = 28;
    // How a touch device walks: 0 by drags (the touch walking), 1 by tapping a destination (tap-to-move).
    // The field reads it when it picks its walking handler; the saved settings keep no slot for it.
    static constexpr std::int32_t kTapToMove = 29;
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
    eng::Ref<KeyConfigPanel> keyConfigPanel;
    // The accepted screen resolutions, in the order of the resolution row's list.
    std::vector<eng::Resolution> resolutions;
    // The effect volume last applied: a sample plays only when it changes.
    float previousEffectVolume = 0.0f;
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
    // The key configuration's guide targets: the menu host, or a bar and its home parent.
    virtual void SetKeyConfigGuideHost(MenuGuideHost* host);
    virtual void SetKeyConfigGuideBar(KeyGuideBar* bar);
    virtual void SetKeyConfigGuideParent(eng::GameObject* home);
    // The panel's closed flag (a screen without the panel is an error).
    bool IsKeyConfigClosed() const;
    // What the key configuration panel runs when its popup opens and when it closes: none without the
    // panel; setting them without the panel is an error.
    Action KeyConfigPopupOpenedAction() const;
    void SetKeyConfigPopupOpenedAction(Action action);
    Action KeyConfigPopupClosedAction() const;
    void SetKeyConfigPopupClosedAction(Action action);
    // Puts a guide on the UI layer (toLayer) or back under its home parent; no screen state is involved.
    // Nothing for a missing guide, a missing home or a missing UI layer.
    static void AttachGuide(eng::GameObject* guide, eng::GameObject* home, bool toLayer);
    // Opens the pad (17) or keyboard (18) view page in a view mode, with no title.
    void OpenKeyConfigView(std::int32_t kind, int viewMode);
    // The key configuration panel's per-frame step (nothing without one).
    virtual void UpdateKeyConfig();
    // A row's look by its option id, its value read from the user record's settings (a missing user
    // record or settings block is an error): choice rows show their label, slider rows their range and value,
    // the action rows only their label.
    virtual void SetupRow(OptionRow* row);
    // A value-list row's entries and current entry: 24 the three display modes at the configured one (a mode
    // outside them reads as windowed), 25 the accepted resolutions at the configured size (else the first).
    virtual void SetupListRow(OptionRow* row);
    // The row's value labels and current index (a stored value outside the labels shows the nearest one);
    // options 7 and 12 are not stored and show their first label.
    virtual void SetupChoiceRow(OptionRow* row);
    // Left or Right (nullptr: neither) on a choice row: the index steps round, the new value is applied and
    // stored, sound 2 plays in every case.
    virtual void OnChoiceInput(OptionRow* row, const InputAction* action);
    // Left or Right (nullptr: neither) on a slider row: one step inside its range, then the value is applied
    // and stored (also with no step, so a slider moved by the pointer is kept every frame). No sound.
    virtual void OnSliderInput(OptionRow* row, const InputAction* action);
    virtual void ApplyCursorMemory(std::int32_t value);
    virtual void ApplyFlagB(std::int32_t value);
    virtual void ApplyMessageSpeed(std::int32_t level);
    virtual void ApplyGlobalSpeed(float value);
    virtual void ApplyGlobalFlag(std::int32_t value);
    virtual void ApplyVolumeGroup0(float volume);
    virtual void ApplyVolumeGroup1(float volume);
    virtual void ApplyEffectVolume(float volume);
    virtual void ApplyConfigValueC(std::int32_t value);
    virtual void ApplyTapToMove(std::int32_t value);
    // The language of the list position (the language id is the position + 1) becomes the configured one and
    // the options file is written; a position outside the list changes nothing.
    virtual void ApplyLanguage(std::int32_t index);
    // The screen takes the mode: 0 windowed and 2 a full-screen window at the resolution row's chosen size
    // (which becomes the configured resolution), 1 exclusive full screen at the display's native size (at
    // the current window size while the desktop's size is not among the accepted resolutions); the mode is
    // configured and the options file written. A mode outside 0-2 is refused with an error line. Modes 0 and
    // 2 take the nearest accepted size for a chosen position outside the list (none accepted: an
    // ArgumentOutOfRangeException).
    virtual void ApplyDisplayMode(std::int32_t mode);
    // The open flag, and the focused row's value list opened or closed with it (the hosts close it after a
    // choice).
    void SetValueListOpen(bool open);
    // The accepted resolution at the index becomes the configured one, the window takes it and the options
    // file is written. An index outside the list takes the nearest entry; an empty list is an
    // ArgumentOutOfRangeException.
    virtual void ApplyResolution(std::int32_t index);
    // The reload after a language, display mode or resolution is applied, one step a frame: the fixed asset
    // (reloadAssetGroup, reloadAssetName; skipped when unnamed) is asked for and waited for, then the scene
    // set `reloadSceneSet` makes is loaded and waited for; the fader turns white at once and the set is
    // installed. A wait that does not end within kReloadWaitFrames ends the reload with an error naming it.
    // Without a scene set to load the reload ends after the asset. It runs on the screen object.
    eng::Routine ReloadRoutine();
    static constexpr int kReloadWaitFrames = 3600;
    std::string reloadAssetGroup;
    std::string reloadAssetName;
    std::function<std::shared_ptr<SceneSetController>()> reloadSceneSet;
    // How many reloads were started.
    int reloadsStarted() const { return reloadsStarted_; }
    // Only option 26 has value descriptions; its text is also written into the description.
    virtual std::string GetValueDescription(std::int32_t optionId, std::int32_t value);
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
    // Opens the key configuration panel (its keyboard list for every kind).
    void OpenKeyConfig(std::int32_t kind);

    // The display name of a game language (1 to 12), as the language list shows it.
    static std::string GetLanguageName(std::int32_t languageId);
    // The value-list rows' current entries. SetValueIndex of the display mode shows the resolution row's
    // caption unless the mode is 1 (full screen at the display's own size).
    void SetValueIndex(std::int32_t optionId, std::int32_t index);
    // With fromEntryName (a list entry's name: a position prefix ended by the ratio separator), options 23 to
    // 25 keep only what follows the first separator, trimmed. The text is kept and shown in that row's
    // caption.
    void SetValueText(std::int32_t optionId, std::string text, bool fromEntryName);
    void SetResolutionRowShown(bool shown);
    void SetRowCaption(std::int32_t optionId, const std::string& text);
    // "width x height (w:h)" with the ratio reduced by the greatest common divisor.
    static std::string ResolutionLabel(const eng::Resolution& resolution);
    // The engine's resolutions walked from the last to the first, without those below 800 by 600 and
    // without a second entry of one size (the first met stays).
    static std::vector<eng::Resolution> AcceptedResolutions(const std::vector<eng::Resolution>& engine);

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
    // Left or Right on the focused row: its choice, else its slider, else nothing.
    void StepCurrentRow(const InputAction& action);
    void OpenValueList();
    void ClosePopup();
    OptionRow* RowAtCursor() const;
    // The row with the option id; a missing row is an error.
    OptionRow* RowWithId(std::int32_t optionId) const;

    void StartReload();

    RepeatTimer repeatTimer_;
    MenuGuideHost* keyConfigGuideHost_ = nullptr;
    eng::Coroutine reload_;
    int reloadsStarted_ = 0;
};

}  // namespace game::options
