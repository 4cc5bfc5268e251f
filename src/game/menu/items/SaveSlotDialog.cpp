/*
 * Fills and switches the parts of a modal box that its owner sets up anew for each use. Texts,
 * visibility and colour go through the UiExtensions helpers, while the slot row gets its content
 * from a record or from the running game. Each button has a stored action that is looked up at
 * click time, so clearing the action takes effect without binding the button again. SetupRow
 * prepares the row and the background, ResetRow brings back the row's default look, and Reset
 * empties the texts and actions without hiding a part.
 */
#include "game/menu/items/SaveSlotDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/SaveSlotRow.h"
#include "game/menu/items/SaveSlotRowView.h"
#include "game/state/save/SaveManager.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/managers/PrefabFactory.h"

namespace game {

void SaveSlotDialog::SetMessage(const std::string& text) {
    UiExtensions::SetTextSafe(message.get(), text);
}

void SaveSlotDialog::SetSecondMessage(const std::string& text) {
    UiExtensions::SetTextSafe(secondMessage.get(), text);
}

void SaveSlotDialog::SetCaption(const std::string& text) {
    UiExtensions::SetTextSafe(caption.get(), text);
}

void SaveSlotDialog::SetQuestion(const std::string& text) {
    UiExtensions::SetTextSafe(question.get(), text);
}

void SaveSlotDialog::SetRowVisible(bool visible) {
    UiExtensions::SetComponentActive(row.get(), visible);
}

void SaveSlotDialog::SetSecondMessageVisible(bool visible) {
    UiExtensions::SetComponentActive(secondMessage.get(), visible);
}

void SaveSlotDialog::SetCaptionVisible(bool visible) {
    UiExtensions::SetComponentActive(caption.get(), visible);
}

void SaveSlotDialog::SetQuestionVisible(bool visible) {
    UiExtensions::SetComponentActive(question.get(), visible);
}

void SaveSlotDialog::SetFirstButtonVisible(bool visible) {
    UiExtensions::SetComponentActive(firstButton.get(), visible);
}

void SaveSlotDialog::SetSecondButtonVisible(bool visible) {
    UiExtensions::SetComponentActive(secondButton.get(), visible);
}

void SaveSlotDialog::SetFirstButton(const std::string& label, Action action) {
    firstAction_ = std::move(action);
    if (firstButton)
        firstButton->Bind(label, [this] {
            if (firstAction_) {
                // Run from a copy, because the action may set or clear this button's action, and a
                // std::function must not be destroyed while it is running.
                const Action run = firstAction_;
                run();
            }
        });
}

void SaveSlotDialog::SetSecondButton(const std::string& label, Action action) {
    secondAction_ = std::move(action);
    if (secondButton)
        secondButton->Bind(label, [this] {
            if (secondAction_) {
                // A copy for the same reason as in SetFirstButton: the action may replace
                // secondAction_ while it runs.
                const Action run = secondAction_;
                run();
            }
        });
}

void SaveSlotDialog::ClearActions() {
    // The click listeners stay bound and find an empty action, so both buttons remain but do
    // nothing.
    firstAction_ = nullptr;
    secondAction_ = nullptr;
}

void SaveSlotDialog::SetMessageHighlight(bool on) {
    UiExtensions::SetColorSafe(
        question.get(), UiColorTable::GetColor(on ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

void SaveSlotDialog::SetSlotCaption(std::int32_t slot) {
    SaveSlotRow* shown = row.get();
    if (shown == nullptr)
        return;
    if (slot == SaveManager::kSpecialSlotA || slot == SaveManager::kSpecialSlotB) {
        shown->SetCaption(FixedText::Get(slot == SaveManager::kSpecialSlotA ? MessageKeys::SlotSpecialA
                                                                            : MessageKeys::SlotSpecialB));
        shown->SetCaptionColor(UiColorTable::Get(UiColorTable::kCaption));
        shown->SetNumberVisible(false);
        return;
    }
    shown->SetCaption(FixedText::Get(MessageKeys::SlotCaption));
    shown->SetCaptionColor(UiColorTable::Get(UiColorTable::kNormalText));
    // Switched back on for a normal slot because the same row may have shown a special slot
    // before, which hid the number.
    shown->SetNumberVisible(true);
    shown->SetNumber(slot);
}

void SaveSlotDialog::ShowRecord(const SaveSlotRecord& record) {
    if (row)
        row->FillFromRecord(record);
}

void SaveSlotDialog::ShowCurrentState(const UserDataManager& userData) {
    if (row)
        row->FillFromCurrentState(userData);
}

void SaveSlotDialog::SetupRow() {
    if (row)
        row->Setup(nullptr);
    eng::GameObject* cover = background.get();
    if (cover == nullptr)
        return;
    const eng::Vector3 at = cover->transform()->position();
    // Moves the cover to the world origin in x and y but keeps its z, so its depth is unchanged.
    cover->transform()->set_position({0.0f, 0.0f, at.z});
    // The size comes from the prefab factory's reference object. Without a factory, without that
    // object, or when either transform is no RectTransform, the cover keeps the size it has.
    const auto* size =
        PrefabFactory::HasInstance() && PrefabFactory::Instance()->SizeReference
            ? dynamic_cast<const eng::RectTransform*>(PrefabFactory::Instance()->SizeReference->transform())
            : nullptr;
    auto* rect = dynamic_cast<eng::RectTransform*>(cover->transform());
    if (size != nullptr && rect != nullptr)
        rect->set_sizeDelta(size->sizeDelta());
}

void SaveSlotDialog::ResetRow() {
    SaveSlotRow* shown = row.get();
    if (shown == nullptr)
        return;
    shown->ResetView();
    shown->SetNoData(false);
    shown->SetPortraitFramesVisible(true);
}

void SaveSlotDialog::Reset() {
    for (const eng::Ref<eng::Text>& text : {message, secondMessage, caption, question})
        UiExtensions::SetTextSafe(text.get(), "");
    ClearActions();
}

}  // namespace game
