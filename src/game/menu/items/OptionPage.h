#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class ButtonPopup;
class LabeledButton;
class MenuCursor;
}  // namespace game

namespace game::items {

class MenuFrame;
class OptionInfoPanel;
class OptionRow;

// One tabbed page of the pointer field menu's options screen: its rows, its information panels, a cursor, a
// help line, an apply button and a two-button question. The page knows, per row kind, the row's texts,
// where its value is kept and what a change does. A change writes both the running copy (ConfigManager) and
// the saved one (the user record's settings, saved with the game). The display flags of kinds 13 to 16
// wait for the apply button. Every effect goes through a virtual operation, so that a page variant can add
// row kinds and extend them. Main thread only.
class OptionPage : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr std::int32_t kDecideSe = 2;
    static constexpr std::int32_t kBackSe = 902;
    static constexpr std::int32_t kLeavePopup = 21;
    static constexpr std::int32_t kTitleState = 14;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kApplyHoldSeconds = 0.5f;
    // The places of the apply button's caption and of the question's two answers.
    static constexpr std::int32_t kApplyPlace = 374;
    static constexpr std::int32_t kYesPlace = 177;
    static constexpr std::int32_t kNoPlace = 178;
    // What separates the two parts of a help text with a note.
    static constexpr const char* kHelpSeparator = "\n";

    // Prefab settings.
    std::vector<eng::Ref<OptionRow>> rows;
    std::vector<eng::Ref<OptionInfoPanel>> infoPanels;
    std::int32_t pageKind = 0;
    eng::Ref<eng::GameObject> indicatorOn;
    eng::Ref<eng::GameObject> indicatorOff;
    eng::Ref<LabeledButton> applyButton;
    // The help line; its parent object is the help box shown and hidden with it.
    eng::Ref<eng::Text> helpText;

    OptionPage();
    ~OptionPage() override;

    // The page's operations a variant may extend, in this order.
    virtual void Setup(MenuFrame* frame);
    virtual void SetupRowTexts(OptionRow* row);
    virtual void OnToggleChosen(OptionRow* row, std::int32_t side);
    virtual void OnSelectorChanged(OptionRow* row, std::int32_t index);
    virtual void OnSliderChanged(OptionRow* row, float value);
    virtual void ApplyCursorMemory(bool value);
    virtual void ApplyOption5(bool value);
    virtual void ApplyMessageSpeed(std::int32_t index);
    virtual void ApplyOption7() {}
    virtual void ApplyOption8() {}
    virtual void ApplyVolume9(float volume);
    virtual void ApplyVolume10(float volume);
    virtual void ApplyVolume11(float volume);
    virtual void ApplyOption12() {}
    virtual void ApplyOption13(bool value);
    virtual void ApplyOption14(bool value);
    virtual void ApplyOption15(bool value);
    virtual void ApplyOption16(bool value);
    virtual void ShowCursor(bool visible);
    virtual void RefreshRowValue(OptionRow* row);
    virtual void SetupSelector(OptionRow* row);
    virtual void FillInfoPanel(OptionInfoPanel* panel);
    virtual bool AskLeave();
    virtual void SetPopupAction(std::int32_t id);
    virtual bool ShowPopup(std::int32_t id, const std::string& message, const std::string& caption);
    // The question's open flag; no answer without a question.
    virtual std::optional<bool> IsPopupOpen() const;
    virtual void ApplyOption26(std::int32_t value);
    virtual void ApplyOption27(std::int32_t value);

    void SetHelp(std::int32_t kind, std::int32_t side);
    void ShowHelpBox(bool visible);
    void SelectRow(OptionRow* row);
    void SetIndicator(bool on);
    void OnApplyClicked();
    void OnPopupYes();
    void OnPopupNo();
    // The deferred flags of this page from the running copy, and their rows' chosen sides.
    void LoadPendingFlags();
    void ApplyPendingFlags();
    // Fades out, holds, lays out again what the page's flags change, and fades back in.
    eng::Routine ApplyRoutine(std::int32_t kind, float seconds);
    // The leave question's yes: fades to black and asks the main scene set for the title.
    void Leave();

    // The help text of a kind and side; the empty text for a kind without help.
    static std::string HelpText(std::int32_t kind, std::int32_t side);
    // The places of the five speed steps' texts, slowest first.
    static const std::vector<std::int32_t>& SpeedChoicePlaces();

    MenuFrame* frame() const { return frame_; }
    MenuCursor* cursor() const;
    eng::GameObject* cursorAnchor() const;
    ButtonPopup* popup() const;
    bool pending13() const { return pending13_; }
    bool pending14() const { return pending14_; }
    bool pending15() const { return pending15_; }
    bool pending16() const { return pending16_; }
    float appliedVolume11() const { return appliedVolume11_; }
    Action confirmAction;
    Action cancelAction;

    std::string TypeName() const override { return "OptionPage"; }

protected:
    virtual void PlaySe(std::int32_t id);
    // Asks the running main scene set for the state.
    virtual void ChangeMainState(std::int32_t state);
    void OnEnable() override { LoadPendingFlags(); }
    // The row's left or right side chosen, and the cursor's anchor there.
    void ChooseSide(OptionRow* row, bool left);

private:
    bool* PendingFlag(std::int32_t kind);
    OptionRow* FirstRowOfKind(std::int32_t kind) const;
    void ReloadPendingRow(std::int32_t kind, bool value);

    MenuFrame* frame_ = nullptr;
    eng::Ref<MenuCursor> cursor_;
    eng::Ref<eng::GameObject> cursorAnchor_;
    eng::Ref<ButtonPopup> popup_;
    bool pending15_ = false;
    bool pending16_ = false;
    bool pending14_ = false;
    bool pending13_ = false;
    float appliedVolume11_ = 0.0f;
};

}  // namespace game::items
