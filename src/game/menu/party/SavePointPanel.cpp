/*
 * Drives a save from a save point: the caption's button leads to a question, the question to the
 * save, and the save to its result. State 1 fills the slot dialog with the question, and state 2
 * saves to kSlot and refills the same dialog with the outcome. No on the question and OK on the
 * result both lead back to the member rows. The base controller supplies the rows, the states and
 * the storage of the dialog, which is loaded the first time the question opens and reused after
 * that.
 */
#include "game/menu/party/SavePointPanel.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/menu/controllers/MemberRowController.h"
#include "game/menu/items/SaveSlotDialog.h"
#include "game/menu/party/SavePointCaption.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/PrefabFactory.h"

namespace game {

namespace {
// The fixed texts of the question and the result.
constexpr std::int32_t kQuestion = 143;
constexpr std::int32_t kSaved = 144;
constexpr std::int32_t kYes = 177;
constexpr std::int32_t kNo = 178;
constexpr std::int32_t kOk = 226;
constexpr std::int32_t kFailed = 574;
constexpr std::int32_t kDiskFull = 583;
// The one failure code with a second line of its own.
constexpr int kDiskFullResult = 500;

// Gives null both when there is no factory and when its panel layer is not set, so callers have
// one case to check.
eng::GameObject* FactoryParent() {
    if (!PrefabFactory::HasInstance())
        return nullptr;
    PrefabFactory* factory = PrefabFactory::Instance().get();
    return factory != nullptr ? factory->PanelLayer.get() : nullptr;
}
}  // namespace

void SavePointPanel::Initialize(MenuPanelOwner* panel) {
    RowList rows;
    for (const eng::Ref<MemberRowController>& row : memberRows) {
        if (MemberRowController* member = row.get())
            member->Clear();
        // A missing row is still added, as null, so that positions in this list match memberRows;
        // FillRow passes over it.
        rows.emplace_back(row.get());
    }
    PartyRowsController::Initialize(panel, rows);
    if (SavePointCaption* head = caption.get()) {
        head->Refresh();
        // Each call adds another listener, so Initialize must run once per panel, or one click
        // would open the question twice.
        if (eng::Button* button = head->button.get())
            button->onClick.AddListener([this] { OpenConfirmation(); });
    }
}

void SavePointPanel::FillRow(eng::MonoBehaviour* row, const std::shared_ptr<OwnedCharacter>& character,
                             std::int32_t position, std::int32_t value) {
    // A place past the rows has nothing to fill.
    if (row == nullptr)
        return;
    auto* member = dynamic_cast<MemberRowController*>(row);
    if (member == nullptr)
        throw eng::InvalidCastException(
            fmt::format("SavePointPanel: row {} ({}) is not a member row", position, row->TypeName()));
    member->gameObject()->SetActive(true);
    member->SetCharacter(position, character);
    // The one value serves as both the placement and the mode.
    member->SetPlacement(value);
    member->SetMode(value, false);
    member->SetFinalRow(true);
}

eng::MonoBehaviour* SavePointPanel::TakeDetailPanel(eng::GameObject* instance) {
    return instance != nullptr ? instance->GetComponent<SaveSlotDialog>() : nullptr;
}

void SavePointPanel::SetupDetailPanel(eng::MonoBehaviour& detail) {
    // The unchecked cast relies on TakeDetailPanel, which hands over nothing but a SaveSlotDialog.
    // The dialog() accessor depends on the same rule.
    auto& slotDialog = static_cast<SaveSlotDialog&>(detail);
    slotDialog.SetupRow();
    slotDialog.ResetRow();
}

SaveSlotDialog* SavePointPanel::dialog() const {
    return static_cast<SaveSlotDialog*>(detailPanel());
}

void SavePointPanel::OpenConfirmation() {
    PlaySound(CommonSe::Confirm);
    states()->ChangeState(1);
}

void SavePointPanel::ConfirmSave() {
    // Changes state directly, whereas ConfirmSave only leaves a request in requestedState.
    requestedState = 2;
    PlaySound(CommonSe::Confirm);
}

void SavePointPanel::CancelConfirmation() {
    BackToRows();
}

void SavePointPanel::CloseResult() {
    BackToRows();
}

// The shared way out of the question and the result: the dialog is hidden before the state is
// reset, and the host accepts Cancel again only once both are done.
void SavePointPanel::BackToRows() {
    SetDetailShown(false);
    ResetState();
    PlaySound(CommonSe::Cancel);
}

void SavePointPanel::OnEnterState1() {
    eng::GameObject* parent = FactoryParent();
    // Loads only while there is no dialog yet, so later questions reuse the first one.
    if (dialog() == nullptr && parent != nullptr) {
        LoadDetailPrefab(parent->transform());
        if (SaveSlotDialog* made = dialog())
            made->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
    }
    SaveSlotDialog* panel = dialog();
    if (panel == nullptr || parent == nullptr)
        return;
    SetDetailShown(true);
    panel->SetSlotCaption(kSlot);
    panel->ShowCurrentState(UserDataManager::Instance());
    panel->SetQuestionVisible(true);
    panel->SetQuestion(FixedText::Get(kQuestion));
    panel->SetMessage("");
    // The result page hides the row and the second button of this same dialog, so a later question
    // has to show them again.
    panel->SetRowVisible(true);
    panel->SetSecondButtonVisible(true);
    panel->SetCaptionVisible(false);
    panel->SetSecondButton(FixedText::Get(kYes), [this] { ConfirmSave(); });
    // No goes on the first button, the one the result page keeps and turns into OK.
    panel->SetFirstButton(FixedText::Get(kNo), [this] { CancelConfirmation(); });
}

void SavePointPanel::OnEnterState2() {
    ShowSaveResult(SaveManager::Instance().SaveToSlot(kSlot, nullptr, false));
}

void SavePointPanel::ShowSaveResult(int result) {
    // Failure is the starting assumption, so any code other than 1 reads as a failed save. A
    // result of 500 adds the disk-full text as a second line; a result of 7 would show the failure
    // text alone, with the second line hidden.
    std::string message = FixedText::Get(kFailed);
    std::string detail;
    std::int32_t sound = CommonSe::Cursor;
    if (result == 1) {
        message = FixedText::Get(kSaved);
        sound = CommonSe::Error;
    } else if (result == kDiskFullResult) {
        detail = FixedText::Get(kDiskFull);
    }
    PlaySound(sound);
    // The sound has already played by now, so the outcome is heard even when there is no dialog to
    // show it in.
    SaveSlotDialog* panel = dialog();
    if (panel == nullptr)
        return;
    panel->SetQuestionVisible(true);
    panel->SetQuestion("");
    panel->SetCaptionVisible(false);
    panel->SetCaption("");
    panel->SetSecondButtonVisible(false);
    panel->SetRowVisible(false);
    panel->SetSecondMessageVisible(!detail.empty());
    panel->SetMessage(message);
    panel->SetSecondMessage(detail);
    panel->SetFirstButton(FixedText::Get(kOk), [this] { CloseResult(); });
}

void SavePointPanel::PlaySound(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
