/*
 * Shows saved settings in one options page's rows, applies what the player changes and asks before
 * leaving. Setup prepares the page, SetupRowTexts then gives a row its control and texts from the
 * KindTexts table, and RefreshRowValue puts the stored value on show. A change arrives at
 * OnToggleChosen, OnSelectorChanged or OnSliderChanged, which call the matching Apply operation.
 * Kinds 13 to 16 differ: their sides go into pending flags, loaded from ConfigManager when the
 * page is enabled and written back by OnApplyClicked. The two-way rows share cursorAnchor_, so the
 * last ChooseSide call decides it.
 */
#include "game/menu/items/OptionPage.h"

#include <map>
#include <memory>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/master/UserSettings.h"
#include "game/menu/items/MenuFrame.h"
#include "game/menu/items/OptionInfoPanel.h"
#include "game/menu/items/OptionRow.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/state/userdata/UserRecordFacade.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/FixedText.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::items {

namespace {
// The control decides which places of RowTexts are read: left and right count for TwoWay alone,
// while Selector takes its choice texts from the lists below and Slider needs the label only.
enum class Control { None, TwoWay, Selector, Slider };

// What a row kind shows: its control, its label place and its two choice places (two-way rows).
struct RowTexts {
    Control control = Control::None;
    std::int32_t label = 0;
    std::int32_t left = 0;
    std::int32_t right = 0;
};

// Built on the first call and kept for the whole run. A kind that is not listed gets no control
// from SetupRowTexts, so a new kind needs an entry here as well as cases in the value and change
// switches.
const std::map<std::int32_t, RowTexts>& KindTexts() {
    static const std::map<std::int32_t, RowTexts> table{{4, {Control::TwoWay, 73, 103, 104}},
                                                        {5, {Control::TwoWay, 74, 103, 104}},
                                                        {6, {Control::Selector, 75}},
                                                        {7, {Control::Selector, 76}},
                                                        {9, {Control::Slider, 78}},
                                                        {10, {Control::Slider, 79}},
                                                        {11, {Control::Slider, 80}},
                                                        {12, {Control::TwoWay, 81, 114, 115}},
                                                        {13, {Control::TwoWay, 334, 340, 339}},
                                                        {14, {Control::TwoWay, 335, 340, 339}},
                                                        {15, {Control::TwoWay, 443, 340, 339}},
                                                        {16, {Control::TwoWay, 444, 340, 339}},
                                                        {26, {Control::TwoWay, 512, 45, 44}},
                                                        {27, {Control::TwoWay, 565, 571, 572}}};
    return table;
}

// The selector choices: message speed slowest to fastest, and the fixed choice of kind 7.
const std::vector<std::int32_t> kSpeedChoices{109, 108, 107, 106, 105};
// The position in a choice list is the selector's index, so reordering a list changes what a
// stored index means: speed index 0 shows place 109 and index 4 shows place 105.
const std::vector<std::int32_t> kChoice7Choices{110, 111, 112, 113};
// The information panels' lines by panel kind.
const std::vector<std::int32_t> kPanel1Lines{383, 384, 385, 386, 435};
const std::vector<std::int32_t> kPanel2Lines{259, 260, 262, 263, 264, 266, 265, 261};

// The user record's settings; a game without them has nothing to show.
UserSettings* Saved() {
    // May be null, and callers then fall back to fixed values: switches off, volumes 0, message
    // speed index 2, and the left side for kinds 26 and 27.
    return UserDataManager::Instance().GetSettings().get();
}

constexpr std::int32_t kLeft = OptionRowView::kLeft;
}  // namespace

OptionPage::OptionPage() = default;
OptionPage::~OptionPage() = default;

void OptionPage::PlaySe(std::int32_t id) {
    SoundManager::IfExists([id](SoundManager& sounds) { sounds.PlaySe(id); });
}

// Without a running main scene set the request is logged and dropped; it is not kept for later.
void OptionPage::ChangeMainState(std::int32_t state) {
    MainSceneOwner* owner = MainSceneOwner::Current();
    if (owner == nullptr) {
        Log::Instance().WriteWarning(LogLevel::General,
                                     "Options: no main scene set is running to return to the title");
        return;
    }
    owner->ChangeMainSceneState(state, nullptr);
}

MenuCursor* OptionPage::cursor() const {
    return cursor_.get();
}

eng::GameObject* OptionPage::cursorAnchor() const {
    return cursorAnchor_.get();
}

ButtonPopup* OptionPage::popup() const {
    return popup_.get();
}

// --- set-up ---------------------------------------------------------------------------------------------

void OptionPage::Setup(MenuFrame* frame) {
    // Both indicators start hidden. They appear once RefreshRowValue meets a row of kind 13 to 16,
    // and from then on SetIndicator keeps exactly one of them active.
    UiExtensions::SetObjectActive(indicatorOn.get(), false);
    UiExtensions::SetObjectActive(indicatorOff.get(), false);
    frame_ = frame;
    for (const eng::Ref<OptionRow>& row : rows)
        if (row)
            row->Reset();
    // The cursor is made at the first row's left anchor and only once, so a repeated Setup reuses
    // it. A page with no first row has no cursor, which is why the other methods test cursor_
    // before using it.
    if (!rows.empty() && rows.front()) {
        if (!cursor_)
            cursor_ = MenuCursor::Create(rows.front()->leftAnchor(), false);
        ShowCursor(true);
    }
    for (const eng::Ref<OptionInfoPanel>& panel : infoPanels) {
        if (!panel)
            continue;
        // Refresh clears the panel's lines, so it has to run before FillInfoPanel; the other way
        // round the new texts would be wiped.
        panel->Refresh();
        FillInfoPanel(panel.get());
    }
    if (applyButton) {
        // The button keeps this callback beyond the call, so it captures a reference that is
        // tested at click time instead of a bare this pointer.
        const eng::Ref<OptionPage> self(this);
        applyButton->Bind(FixedText::Get(kApplyPlace), [self] {
            if (self)
                self->OnApplyClicked();
        });
    }
    UiViewUtil::ResetLabel(helpText.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void OptionPage::SetupRowTexts(OptionRow* row) {
    if (row == nullptr)
        return;
    // Looked up with find, so an unknown kind leaves the row untouched and a page variant can
    // handle its own kinds around this call.
    const auto found = KindTexts().find(row->kind());
    if (found == KindTexts().end())
        return;
    const RowTexts& texts = found->second;
    const eng::Ref<OptionRow> target(row);
    switch (texts.control) {
        case Control::TwoWay:
            row->SetToggle(row->kindTag, [target](OptionKindTag tag, std::int32_t side) {
                if (target)
                    target->OnToggleClicked(tag, side);
            });
            row->SetLabel(FixedText::Get(texts.label));
            row->ShowTwoWay(true, FixedText::Get(texts.left), FixedText::Get(texts.right));
            break;
        case Control::Selector:
            SetupSelector(row);
            row->SetArrows([target](std::int32_t direction) {
                if (target)
                    target->OnArrow(direction);
            });
            row->SetLabel(FixedText::Get(texts.label));
            row->ShowSelector(true);
            break;
        case Control::Slider: {
            // The slider runs from 0 to 100 for kind 9 and from 0 to 10 for kinds 10 and 11. These
            // ranges must match the divisors in OnSliderChanged, or a full slider would no longer
            // give volume 1.
            const UserSettings* saved = Saved();
            float value = 0.0f;
            float maximum = 10.0f;
            if (row->kind() == 9) {
                maximum = 100.0f;
                value = saved != nullptr ? saved->GetVolumeA() : 0.0f;
            } else if (row->kind() == 10) {
                value = saved != nullptr ? saved->GetVolumeB() : 0.0f;
            } else {
                // A saved value of 7 is remembered as 7 / 10 = 0.7. If the slider later reports
                // the same 7, ApplyVolume11 gets an equal number and plays no sample.
                value = saved != nullptr ? saved->GetVolumeC() : 0.0f;
                // Kept as the volume it applies (value / 10), the unit ApplyVolume11 compares in.
                appliedVolume11_ = value / maximum;
            }
            row->SetupSlider(maximum, 0.0f, value);
            row->SetSlider([target](float moved) {
                if (target)
                    target->OnSliderMoved(moved);
            });
            row->SetLabel(FixedText::Get(texts.label));
            row->ShowSlider(true);
            break;
        }
        case Control::None:
            break;
    }
}

const std::vector<std::int32_t>& OptionPage::SpeedChoicePlaces() {
    return kSpeedChoices;
}

void OptionPage::SetupSelector(OptionRow* row) {
    if (row == nullptr)
        return;
    // Cleared first, because the choices are appended and a second setup would otherwise list them
    // twice.
    row->ClearChoices();
    if (row->kind() == 6) {
        for (std::int32_t place : kSpeedChoices)
            row->AddChoice(FixedText::Get(place));
        const UserSettings* saved = Saved();
        // The choices are already in place when the index is set. Without settings, index 2 picks
        // the middle of the five speeds, place 107.
        row->SetIndex(saved != nullptr ? saved->GetMessageSpeed() : 2);
        row->ShowChoice(row->index());
    } else if (row->kind() == 7) {
        for (std::int32_t place : kChoice7Choices)
            row->AddChoice(FixedText::Get(place));
        // Kind 7 has no stored value here, so each setup starts at its first choice, place 110.
        row->ShowChoice(0);
    }
}

void OptionPage::FillInfoPanel(OptionInfoPanel* panel) {
    if (panel == nullptr)
        return;
    std::vector<std::optional<std::string>> texts;
    // Kind 1 fills five lines and kind 2 fills eight. Other kinds pass an empty list, and SetTexts
    // then leaves the lines as Refresh left them.
    const std::vector<std::int32_t>* places = panel->panelKind == 1   ? &kPanel1Lines
                                              : panel->panelKind == 2 ? &kPanel2Lines
                                                                      : nullptr;
    if (places != nullptr)
        for (std::int32_t place : *places)
            texts.emplace_back(FixedText::Get(place));
    panel->SetTexts(texts);
}

// --- values ---------------------------------------------------------------------------------------------

void OptionPage::ChooseSide(OptionRow* row, bool left) {
    // The anchor is remembered even when the cursor is elsewhere, because SelectRow later attaches
    // the cursor to it. The row must not be null; both callers check it beforehand.
    cursorAnchor_ = left ? row->leftAnchor() : row->rightAnchor();
    if (left)
        row->ChooseLeft(true);
    else
        row->ChooseRight(true);
}

// Puts the stored value on the row. For kinds 4, 5 and 26 it also copies the saved value into
// ConfigManager, so a refresh brings the running copy in line with the record. Kinds 13 to 16 show
// the pending flag instead, which may differ from both until it is applied.
void OptionPage::RefreshRowValue(OptionRow* row) {
    if (row == nullptr)
        return;
    const UserSettings* saved = Saved();
    ConfigManager& config = ConfigManager::Instance();
    switch (row->kind()) {
        case 4: {
            // On is the left side for kinds 4 and 5: a saved true chooses left, while false or
            // missing settings choose right.
            const bool on = saved != nullptr && saved->GetSwitchA();
            config.SetCursorMemoryOn(on);
            ChooseSide(row, on);
            break;
        }
        case 5: {
            const bool on = saved != nullptr && saved->GetSwitchB();
            config.SetSwitch3(on);
            ChooseSide(row, on);
            break;
        }
        case 13:
        case 14:
        case 15:
        case 16: {
            // The indicator is shared by the page's rows, so the row refreshed last decides it:
            // with flag 13 on and flag 14 off, refreshing 13 and then 14 ends with the off
            // indicator.
            const bool pending = *PendingFlag(row->kind());
            SetIndicator(pending);
            ChooseSide(row, pending);
            break;
        }
        case 26: {
            const std::int32_t value = saved != nullptr ? saved->GetOptionF() : 0;
            config.SetSavedSettingValue(value);
            // A value outside the two sides (an edited save) leaves the row without a chosen side.
            if (value == 0 || value == 1)
                ChooseSide(row, value == 0);
            break;
        }
        case 27:
            // Zero or missing settings choose the left side, and any other value the right, in
            // line with OnToggleChosen, which stores 0 for left and 1 for right.
            ChooseSide(row, saved == nullptr || saved->GetOptionG() == 0);
            break;
        default:
            break;
    }
}

// Moves the cursor to the chosen side, then stores the choice. It does not mark the side on the
// row itself; callers pair it with RefreshRowValue for that.
void OptionPage::OnToggleChosen(OptionRow* row, std::int32_t side) {
    if (row == nullptr)
        return;
    if (cursor_) {
        eng::GameObject* anchor = side == kLeft ? row->leftAnchor() : row->rightAnchor();
        if (anchor != nullptr)
            cursor_->AttachTo(anchor, true);
    }
    // Left means true for the switches and pending flags but 0 for kinds 26 and 27, so left on
    // kind 4 saves 1 while left on kind 26 saves 0.
    const bool left = side == kLeft;
    switch (row->kind()) {
        case 4:
            ApplyCursorMemory(left);
            break;
        case 5:
            ApplyOption5(left);
            break;
        case 12:
            ApplyOption12();
            break;
        case 13:
        case 14:
        case 15:
        case 16:
            *PendingFlag(row->kind()) = left;
            break;
        case 26:
            ApplyOption26(left ? 0 : 1);
            break;
        case 27:
            ApplyOption27(left ? 0 : 1);
            break;
        default:
            break;
    }
    SetHelp(row->kind(), side);
}

void OptionPage::OnSelectorChanged(OptionRow* row, std::int32_t index) {
    if (row == nullptr)
        return;
    // ApplyMessageSpeed only changes the windows that are open, so the index is saved separately
    // here for the ones made later.
    if (row->kind() == 6) {
        ApplyMessageSpeed(index);
        UserRecordFacade::Instance().SetSettingE(index);
    } else if (row->kind() == 7) {
        ApplyOption7();
    }
    SetHelp(row->kind(), 0);
}

void OptionPage::OnSliderChanged(OptionRow* row, float value) {
    if (row == nullptr)
        return;
    if (cursor_ && row->sliderAnchor() != nullptr)
        cursor_->AttachTo(row->sliderAnchor(), true);
    // The effect takes a volume from 0 to 1 while the record keeps the raw slider value. Kind 9 at
    // 50 applies 0.5 and saves 50; kind 10 at 7 applies 0.7 and saves 7.
    const std::int32_t kind = row->kind();
    if (kind == 9)
        ApplyVolume9(value / 100.0f);
    else if (kind == 10)
        ApplyVolume10(value / 10.0f);
    else if (kind == 11)
        ApplyVolume11(value / 10.0f);
    if (kind >= 9 && kind <= 11)
        UserRecordFacade::Instance().SetLevel(kind, value);
    SetHelp(kind, 0);
}

// --- effects --------------------------------------------------------------------------------------------

void OptionPage::ApplyCursorMemory(bool value) {
    ConfigManager::Instance().SetCursorMemoryOn(value);
    UserRecordFacade::Instance().SetSwitchA(value ? 1 : 0);
}

void OptionPage::ApplyOption5(bool value) {
    ConfigManager::Instance().SetSwitch3(value);
    UserRecordFacade::Instance().SetSwitchB(value ? 1 : 0);
}

void OptionPage::ApplyMessageSpeed(std::int32_t index) {
    // Windows made later read the saved speed when they set up; the open ones take it now.
    const float interval = MessageWindow::CharIntervalForSpeed(index);
    for (MessageWindow* window : eng::FindObjectsOfType<MessageWindow>())
        window->charInterval = interval;
}

void OptionPage::ApplyVolume9(float volume) {
    SoundManager::IfExists([volume](SoundManager& sounds) { sounds.SetCategoryVolume(0, volume, 0.0f); });
}

void OptionPage::ApplyVolume10(float volume) {
    SoundManager::IfExists([volume](SoundManager& sounds) { sounds.SetCategoryVolume(1, volume, 0.0f); });
}

void OptionPage::ApplyVolume11(float volume) {
    SoundManager::IfExists([volume](SoundManager& sounds) {
        // One slider drives three sound categories. They are set before the sample below is
        // played, so that it sounds at the new volume.
        for (std::int32_t category : {4, 5, 3})
            sounds.SetCategoryVolume(category, volume, 0.0f);
    });
    if (volume != appliedVolume11_) {
        // One sample of the new effect volume per real change.
        PlaySe(kDecideSe);
        appliedVolume11_ = volume;
    }
}

void OptionPage::ApplyOption13(bool value) {
    ConfigManager::Instance().SetSwitch4(value);
    // The number given to SetToggle is the row kind, here and in the three methods that follow, so
    // each flag keeps its own entry in the record.
    UserRecordFacade::Instance().SetToggle(13, value ? 1 : 0);
}

void OptionPage::ApplyOption14(bool value) {
    ConfigManager::Instance().SetSwitch5(value);
    UserRecordFacade::Instance().SetToggle(14, value ? 1 : 0);
}

void OptionPage::ApplyOption15(bool value) {
    ConfigManager::Instance().SetSwitch6(value);
    UserRecordFacade::Instance().SetToggle(15, value ? 1 : 0);
}

void OptionPage::ApplyOption16(bool value) {
    ConfigManager::Instance().SetSwitch7(value);
    UserRecordFacade::Instance().SetToggle(16, value ? 1 : 0);
}

void OptionPage::ApplyOption26(std::int32_t value) {
    UserRecordFacade::Instance().SetSettingF(value);
    ConfigManager::Instance().SetSavedSettingValue(value);
}

void OptionPage::ApplyOption27(std::int32_t value) {
    UserRecordFacade::Instance().SetSettingG(value);
    // The global pause switch, as loading a save sets it.
    ConfigManager::Instance().SetSwitch8(value != 0);
}

// --- cursor, help and indicator -------------------------------------------------------------------------

void OptionPage::ShowCursor(bool visible) {
    if (cursor_)
        UiExtensions::SetObjectActive(cursor_->gameObject(), visible);
}

// Kinds 1 and 26 add a second line that depends on the side, for example 542 followed by 513 for
// the left side of kind 26. The other kinds ignore the side, and an empty result tells SetHelp to
// hide the box.
std::string OptionPage::HelpText(std::int32_t kind, std::int32_t side) {
    switch (kind) {
        case 1:
            return FixedText::Get(138) + kHelpSeparator + FixedText::Get(side == kLeft ? 140 : 139);
        case 2:
            return FixedText::Get(141);
        case 3:
            return FixedText::Get(142);
        case 4:
            return FixedText::Get(123);
        case 5:
            return FixedText::Get(124);
        case 9:
            return FixedText::Get(128);
        case 10:
            return FixedText::Get(129);
        case 11:
            return FixedText::Get(130);
        case 26:
            return FixedText::Get(542) + kHelpSeparator + FixedText::Get(side == kLeft ? 513 : 514);
        case 27:
            return FixedText::Get(584);
        default:
            return {};
    }
}

void OptionPage::SetHelp(std::int32_t kind, std::int32_t side) {
    const std::string text = HelpText(kind, side);
    if (text.empty()) {
        ShowHelpBox(false);
        return;
    }
    ShowHelpBox(true);
    UiExtensions::SetComponentActive(helpText.get(), true);
    UiExtensions::SetTextSafe(helpText.get(), text);
}

void OptionPage::ShowHelpBox(bool visible) {
    // The box is the text's parent object. A help text without a parent has no box to switch, so
    // nothing happens.
    if (helpText && helpText->transform()->parent() != nullptr)
        UiExtensions::SetObjectActive(helpText->transform()->parent()->gameObject(), visible);
}

// Brings the cursor to the row and shows its help. A null row still makes the cursor visible but
// leaves its place and the help as they were.
void OptionPage::SelectRow(OptionRow* row) {
    ShowCursor(true);
    if (row == nullptr)
        return;
    if (cursor_) {
        eng::GameObject* twoWay = row->twoWayPart();
        eng::GameObject* slider = row->sliderPart();
        // cursorAnchor_ belongs to the page, not to this row, so a two-way row has to be refreshed
        // just before it is selected; otherwise the cursor would go to the anchor of whichever row
        // was refreshed last.
        if (twoWay != nullptr && twoWay->activeSelf() && cursorAnchor_)
            cursor_->AttachTo(cursorAnchor_.get(), true);
        else if (slider != nullptr && slider->activeSelf() && row->sliderAnchor() != nullptr)
            cursor_->AttachTo(row->sliderAnchor(), true);
    }
    SetHelp(row->kind(), 0);
}

void OptionPage::SetIndicator(bool on) {
    UiExtensions::SetObjectActive(indicatorOn.get(), on);
    UiExtensions::SetObjectActive(indicatorOff.get(), !on);
}

// --- the question ---------------------------------------------------------------------------------------

bool OptionPage::ShowPopup(std::int32_t id, const std::string& message, const std::string& caption) {
    // One question at a time: while one is shown, the call changes nothing and returns false. A
    // missing factory or a failed creation also gives false, before any action is set.
    if (popup_ && popup_->shown())
        return false;
    if (!PrefabFactory::HasInstance())
        return false;
    popup_ = PrefabFactory::Instance()->Create<ButtonPopup>();
    if (!popup_)
        return false;
    popup_->SetMessage(message);
    popup_->SetExtraActive(false);
    popup_->SetCaption(caption);
    const eng::Ref<OptionPage> self(this);
    popup_->SetSecondButton(FixedText::Get(kYesPlace), [self] {
        if (self)
            self->OnPopupYes();
    });
    popup_->SetFirstButton(FixedText::Get(kNoPlace), [self] {
        if (self)
            self->OnPopupNo();
    });
    // The action is set before the window is shown, so an answer finds it ready. An id that
    // SetPopupAction does not know leaves confirmAction as it was.
    SetPopupAction(id);
    popup_->ShowAndLock();
    return popup_->shown();
}

void OptionPage::SetPopupAction(std::int32_t id) {
    if (id == kLeavePopup) {
        const eng::Ref<OptionPage> self(this);
        confirmAction = [self] {
            if (self)
                self->Leave();
        };
    }
}

// Tells three states apart: no value when there is no question, which is also the case after an
// answer, false when one exists but is not shown, and true while it is shown.
std::optional<bool> OptionPage::IsPopupOpen() const {
    if (!popup_)
        return std::nullopt;
    return popup_->shown();
}

bool OptionPage::AskLeave() {
    return ShowPopup(kLeavePopup, "",
                     FixedText::Get(119) + "\n" + FixedText::Get(122) + "\n" + FixedText::Get(120));
}

void OptionPage::OnPopupYes() {
    if (popup_)
        popup_->HideAndDestroy();
    // Forgotten before the action runs, so an action that asks another question is not refused by
    // ShowPopup because of this one.
    popup_ = nullptr;
    PlaySe(kDecideSe);
    if (confirmAction)
        confirmAction();
}

void OptionPage::OnPopupNo() {
    if (popup_)
        popup_->HideAndDestroy();
    popup_ = nullptr;
    PlaySe(kBackSe);
    if (cancelAction)
        cancelAction();
}

// The fade is only started here and the state is requested in the same call, without waiting for
// black. With no fader the change still goes ahead.
void OptionPage::Leave() {
    if (UiFader::HasInstance())
        UiFader::Instance()->CrossFadeToColor(kFadeSeconds);
    Log::Instance().Write(LogLevel::General,
                          "Options: back to the title (main state " + std::to_string(kTitleState) + ")");
    ChangeMainState(kTitleState);
}

// --- deferred flags -------------------------------------------------------------------------------------

bool* OptionPage::PendingFlag(std::int32_t kind) {
    // The default covers kind 16, so callers may pass only 13 to 16; any other number would reach
    // the flag of 16.
    switch (kind) {
        case 13:
            return &pending13_;
        case 14:
            return &pending14_;
        case 15:
            return &pending15_;
        default:
            return &pending16_;
    }
}

OptionRow* OptionPage::FirstRowOfKind(std::int32_t kind) const {
    // The first match wins; empty entries and later rows of the same kind are passed over.
    for (const eng::Ref<OptionRow>& row : rows)
        if (row && row->kind() == kind)
            return row.get();
    return nullptr;
}

void OptionPage::ReloadPendingRow(std::int32_t kind, bool value) {
    if (OptionRow* row = FirstRowOfKind(kind)) {
        // RefreshRowValue reads the pending flag, so the flag must already be loaded.
        // OnToggleChosen then writes the same value back and moves the cursor and the help along.
        // A page without such a row still keeps the loaded flag.
        RefreshRowValue(row);
        OnToggleChosen(row, value ? kLeft : OptionRowView::kRight);
    }
}

// Each page kind loads just the flags it owns: 3 takes 13 and 14, 4 takes 15, and 5 takes 16. Side
// changes that were not applied are replaced by the running values whenever the page is enabled
// again.
void OptionPage::LoadPendingFlags() {
    const ConfigManager& config = ConfigManager::Instance();
    if (pageKind == 3) {
        pending14_ = config.GetSwitch5();
        pending13_ = config.GetSwitch4();
        ReloadPendingRow(13, pending13_);
        ReloadPendingRow(14, pending14_);
    } else if (pageKind == 4) {
        pending15_ = config.GetSwitch6();
        ReloadPendingRow(15, pending15_);
    } else if (pageKind == 5) {
        pending16_ = config.GetSwitch7();
        ReloadPendingRow(16, pending16_);
    }
}

void OptionPage::ApplyPendingFlags() {
    // Must cover the same page kinds and flags as LoadPendingFlags, or a flag would be shown
    // without being saved, or saved without having been loaded.
    if (pageKind == 3) {
        ApplyOption14(pending14_);
        ApplyOption13(pending13_);
    } else if (pageKind == 4) {
        ApplyOption15(pending15_);
    } else if (pageKind == 5) {
        ApplyOption16(pending16_);
    }
}

void OptionPage::OnApplyClicked() {
    // The flags are written before the routine starts, so the new layout made behind the fade
    // already sees them.
    ApplyPendingFlags();
    StartCoroutine(ApplyRoutine(pageKind, kFadeSeconds));
    PlaySe(kDecideSe);
}

eng::Routine OptionPage::ApplyRoutine(std::int32_t kind, float seconds) {
    if (UiFader::HasInstance()) {
        UiFader::Instance()->CrossFadeToColor(seconds);
        // Yields once at most and does not wait for the fade to end. The hold that follows covers
        // the rest: 0.5 seconds against the 0.3 that OnApplyClicked passes. A longer fade would
        // need a longer hold, or the layout would change in view.
        if (!UiFader::Instance()->IsAtTarget())
            co_yield nullptr;
    }
    co_yield eng::WaitForSeconds{kApplyHoldSeconds};
    co_yield nullptr;
    // The menu frame lays itself out by display flag 2; the field has no display sets to choose yet.
    if (kind == 4 && frame_ != nullptr)
        frame_->Relayout();
    if (UiFader::HasInstance()) {
        UiFader::Instance()->CrossFade(seconds);
        if (!UiFader::Instance()->IsTransparent())
            co_yield nullptr;
    }
}

}  // namespace game::items
