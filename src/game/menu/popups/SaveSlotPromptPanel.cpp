/*
 * Drives the parts of a prompt about one save slot: its view, text lines, two answer buttons and
 * backdrop. The slot view holds the no-data flag, which ShowSlot sets and SetButtonsEnabled reads,
 * so the slot has to be shown before the answers are enabled. Button presses come back to the
 * panel, which runs the action stored for that answer at that moment.
 */
#include "game/menu/popups/SaveSlotPromptPanel.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/SaveSlotRow.h"
#include "game/menu/owned/SlotPopupParts.h"
#include "game/menu/popups/AnswerButtons.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

namespace {
// The pointer refers to the label's own string, so it is good only while the label lives; copy the
// text to keep it.
const std::string* PromptLineText(const eng::Text* label) {
    return eng::Alive(label) ? &label->text() : nullptr;
}
}  // namespace

const std::string* SaveSlotPromptPanel::GetFirstText() const {
    return PromptLineText(firstText.get());
}

const std::string* SaveSlotPromptPanel::GetSecondText() const {
    return PromptLineText(secondText.get());
}

const std::string* SaveSlotPromptPanel::GetThirdText() const {
    return PromptLineText(thirdText.get());
}

void SaveSlotPromptPanel::SetFirstText(const std::string& text) {
    UiExtensions::SetTextSafe(firstText.get(), text);
}

void SaveSlotPromptPanel::SetSecondText(const std::string& text) {
    UiExtensions::SetTextSafe(secondText.get(), text);
}

void SaveSlotPromptPanel::SetThirdText(const std::string& text) {
    UiExtensions::SetTextSafe(thirdText.get(), text);
}

void SaveSlotPromptPanel::SetSecondTextActive(bool active) {
    UiExtensions::SetComponentActive(secondText.get(), active);
}

void SaveSlotPromptPanel::SetThirdTextActive(bool active) {
    UiExtensions::SetComponentActive(thirdText.get(), active);
}

void SaveSlotPromptPanel::SetFirstButtonActive(bool active) {
    UiExtensions::SetComponentActive(firstButton.get(), active);
}

void SaveSlotPromptPanel::SetSecondButtonActive(bool active) {
    UiExtensions::SetComponentActive(secondButton.get(), active);
}

void SaveSlotPromptPanel::SetSlotViewActive(bool active) {
    UiExtensions::SetComponentActive(slotView.get(), active);
}

void SaveSlotPromptPanel::SetSlotNumber(std::int32_t slot) {
    SaveSlotRow* view = slotView.get();
    if (view == nullptr)
        return;
    // A special slot has its number hidden but not rewritten, so the view keeps the earlier number
    // out of sight until a numbered slot makes it visible and replaces it.
    const bool special = SlotPopupParts::IsSpecialSlot(slot);
    view->SetCaption(SlotPopupParts::SlotCaption(slot));
    view->SetCaptionColor(UiColorTable::Get(special ? UiColorTable::kCaption : UiColorTable::kNormalText));
    view->SetNumberVisible(!special);
    if (!special)
        view->SetNumber(slot);
}

void SaveSlotPromptPanel::ShowSlot(const SaveSlotRecord* record) {
    SaveSlotRow* view = slotView.get();
    if (view == nullptr)
        return;
    // The no-data flag is set on both paths, so a view that last showed an empty slot recovers
    // when a record arrives.
    if (record != nullptr) {
        view->SetPortraitFramesVisible(true);
        view->SetNoData(false);
        view->FillFromRecord(*record);
        return;
    }
    view->SetPortraitFramesVisible(false);
    view->SetNoData(true);
    // This wipes a caption written by SetSlotNumber, so an empty slot that should still carry its
    // caption needs SetSlotNumber called after ShowSlot.
    view->SetCaption("");
    view->SetNumberText("");
}

void SaveSlotPromptPanel::ShowCurrentGame(const UserDataManager& userData) {
    // Only the details are filled; the no-data flag and portrait frames are not set here, which is
    // what ResetSlotView does.
    if (slotView)
        slotView->FillFromCurrentState(userData);
}

void SaveSlotPromptPanel::ResetSlotView() {
    SaveSlotRow* view = slotView.get();
    if (view == nullptr)
        return;
    view->ResetView();
    // Set after ResetView, so these two values hold whatever the reset itself leaves behind.
    view->SetNoData(false);
    view->SetPortraitFramesVisible(true);
}

void SaveSlotPromptPanel::FitBackdrop() {
    // Done before the backdrop test, so the slot view is set up even on a panel without a
    // backdrop.
    if (slotView)
        slotView->Setup(nullptr);
    eng::GameObject* cover = backdrop.get();
    if (cover == nullptr)
        return;
    eng::Transform* place = cover->transform();
    // Only x and y are zeroed; z is kept so the backdrop stays at its depth. A position of (120,
    // -40, 5) becomes (0, 0, 5).
    place->set_position(eng::Vector3{0.0f, 0.0f, place->position().z});
    auto* rect = cover->GetComponent<eng::RectTransform>();
    // The factory may not exist yet, so it is tested before use. Without it, or without a rect on
    // either side, the backdrop is still moved but keeps its size.
    const eng::Component* reference =
        PrefabFactory::HasInstance() ? PrefabFactory::Instance()->SizeReference.get() : nullptr;
    const auto* area =
        reference != nullptr ? reference->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
    if (rect != nullptr && area != nullptr)
        rect->set_sizeDelta(area->sizeDelta());
}

void SaveSlotPromptPanel::SetFirstButton(const std::string& label, Action action) {
    // Stored even when the button is missing, so a direct call to OnFirstButton still has the
    // action to run.
    firstAction_ = std::move(action);
    // The button holds this callback and may outlive the panel, hence the checked reference
    // instead of a bare this. The action is looked up at the press, not captured.
    if (firstButton)
        firstButton->Bind(label, [self = eng::Ref<SaveSlotPromptPanel>(this)] {
            if (self)
                self->OnFirstButton();
        });
}

void SaveSlotPromptPanel::SetSecondButton(const std::string& label, Action action) {
    secondAction_ = std::move(action);
    if (secondButton)
        secondButton->Bind(label, [self = eng::Ref<SaveSlotPromptPanel>(this)] {
            if (self)
                self->OnSecondButton();
        });
}

void SaveSlotPromptPanel::OnFirstButton() {
    SlotPopupParts::RunCopy(firstAction_);
}

void SaveSlotPromptPanel::OnSecondButton() {
    SlotPopupParts::RunCopy(secondAction_);
}

void SaveSlotPromptPanel::SetButtonsEnabled(bool enabled) {
    // No slot view counts as not empty. Asking for true on an empty slot gives off and grey;
    // asking for false on a filled one gives off with the normal look. The flag is read only now,
    // so call this again after the slot changes.
    const bool usable = enabled && !(slotView && slotView->noData());
    // An empty slot greys the answer whatever is asked; otherwise only its switch follows the argument.
    const bool normalLook = !(slotView && slotView->noData());
    AnswerButtons::SetInteractable(firstButton.get(), usable);
    AnswerButtons::SetLook(firstButton.get(), normalLook);
}

void SaveSlotPromptPanel::SetSecondButtonInteractable(bool on) {
    // Unlike the first answer, this one ignores whether the slot is empty.
    AnswerButtons::SetInteractable(secondButton.get(), on);
}

void SaveSlotPromptPanel::SetHighlight(bool on) {
    UiExtensions::SetColorSafe(
        thirdText.get(), UiColorTable::GetColor(on ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

}  // namespace game
