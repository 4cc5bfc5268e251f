/*
 * Fills a help panel with a unit's name, a description and, for some commands, a row with the
 * unit's current and maximum MP. The view holds the labels and switches them on and off, while the
 * panel decides what they read. ShowCaptionsOnly activates the name and description labels and
 * writes the cost captions; ShowCommand and ShowMessage only replace texts and switch the cost
 * row, so they rely on that state being in place.
 */
#include "game/battle/windows/CommandHelpPanel.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/WindowText.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"

namespace game {

namespace {

eng::Text* Label(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child->AddComponent<eng::Text>();
}

std::string NameOf(const BattleUnit* unit) {
    const OwnedCharacter* character = unit != nullptr ? unit->GetCharacter() : nullptr;
    return character != nullptr ? character->GetName() : std::string();
}

// The unit's own parameters win over those of its character. A unit without a character yields
// null even if it has parameters of its own.
const CharacterParameter* StatusOf(const BattleUnit* unit) {
    if (unit == nullptr || unit->GetCharacter() == nullptr)
        return nullptr;
    if (const CharacterParameter* status = unit->GetParameters())
        return status;
    return unit->GetCharacter()->GetParameters();
}

}  // namespace

void CommandHelpPanelView::Build(eng::GameObject* root) {
    auto* parts = root->AddComponent<CommandHelpPanelView>();
    parts->nameLabel = Label(root, "Name");
    parts->descriptionLabel = Label(root, "Description");
    // The four cost labels hang under this row object, so deactivating it hides them together,
    // while name and description stay directly under the root.
    eng::GameObject* cost = eng::GameObject::CreateUI("CostRow");
    cost->transform()->SetParent(root->transform(), false);
    parts->costRow = cost;
    parts->costCaption = Label(cost, "CostCaption");
    parts->currentValueLabel = Label(cost, "Current");
    parts->maximumValueLabel = Label(cost, "Maximum");
    parts->costSecondCaption = Label(cost, "SecondCaption");
}

// Leaves each label inactive, empty and in the normal colour. The captions are wiped too, so they
// have to be written again before the cost row is next shown.
void CommandHelpPanelView::Reset() {
    for (eng::Text* label : {nameLabel.get(), descriptionLabel.get(), costCaption.get(),
                             currentValueLabel.get(), maximumValueLabel.get(), costSecondCaption.get()}) {
        UiExtensions::SetComponentActive(label, false);
        UiExtensions::SetTextSafe(label, "");
        UiExtensions::SetColorSafe(label, UiColorTable::GetColor(UiColorTable::kNormalText));
    }
    UiExtensions::SetObjectActive(costRow.get(), false);
}

void CommandHelpPanelView::ShowCaptions() {
    Reset();
    UiExtensions::SetComponentActive(nameLabel.get(), true);
    UiExtensions::SetComponentActive(descriptionLabel.get(), true);
    SetCaptions();
}

void CommandHelpPanelView::SetCaptions() {
    UiExtensions::SetTextSafe(costCaption.get(), WindowText::Place(MessageKeys::CostCaption));
    UiExtensions::SetTextSafe(costSecondCaption.get(), WindowText::Place(MessageKeys::ValueSeparator));
}

// Reset turns off the labels one by one as well as the row, so activating the row alone would
// leave it blank; both levels are switched together.
void CommandHelpPanelView::SetCostShown(bool shown) {
    UiExtensions::SetObjectActive(costRow.get(), shown);
    for (eng::Text* label :
         {currentValueLabel.get(), maximumValueLabel.get(), costSecondCaption.get(), costCaption.get()})
        UiExtensions::SetComponentActive(label, shown);
}

void CommandHelpPanelView::SetCostNumbers(std::int32_t current, std::int32_t maximum) {
    UiExtensions::SetTextSafe(currentValueLabel.get(), std::to_string(current));
    UiExtensions::SetTextSafe(maximumValueLabel.get(), std::to_string(maximum));
}

void CommandHelpPanel::SetShown(bool shown) {
    if (view)
        UiExtensions::SetObjectActive(view->gameObject(), shown);
}

void CommandHelpPanel::ShowCommand(const BattleUnit* unit, const MasterRecord* entryRecord) {
    // Checked before the view, so a null record throws even when there is no panel to fill.
    if (entryRecord == nullptr)
        throw eng::ArgumentNullException("CommandHelpPanel::ShowCommand: no entry record");
    CommandHelpPanelView* parts = view.get();
    if (parts == nullptr)
        return;
    UiExtensions::SetTextSafe(parts->nameLabel.get(), NameOf(unit));
    // The key sits in string column 1, the second one, so a record with a single string column
    // gets an empty key.
    const std::string key = entryRecord->StringColumnCount() > 1 ? entryRecord->GetString1() : std::string();
    UiExtensions::SetTextSafe(parts->descriptionLabel.get(), TextMarkup::StripTags(WindowText::Message(key)));
    // Exactly 1 in int 2 asks for the MP row; 0 or 2, for example, hides it and ends here.
    if (MasterRecord::IntOrZero(entryRecord, 2) != 1) {
        parts->SetCostShown(false);
        return;
    }
    const OwnedCharacter* character = unit != nullptr ? unit->GetCharacter() : nullptr;
    const MemberFilterHook* hook = ServiceHub::Instance().Hook<MemberFilterHook>();
    // Without a hook the row is shown for every unit. The hook may be handed a null character, and
    // its refusal returns before the cost row is touched.
    if (hook != nullptr && !hook->ShowsMember(character))
        return;
    parts->SetCostShown(true);
    // With 12 of 40 MP the labels read "12" and "40".
    if (const CharacterParameter* status = StatusOf(unit))
        parts->SetCostNumbers(status->GetCurrentMp(), status->GetMaxMp());
}

void CommandHelpPanel::ShowMessage(const BattleUnit* unit, const std::string& messageKey) {
    CommandHelpPanelView* parts = view.get();
    if (parts == nullptr)
        return;
    UiExtensions::SetTextSafe(parts->nameLabel.get(), NameOf(unit));
    // Without a message table the description is emptied. Unlike in ShowCommand, the text is not
    // passed through StripTags.
    UiExtensions::SetTextSafe(
        parts->descriptionLabel.get(),
        MessageTable::HasInstance() ? MessageTable::Instance()->GetText(messageKey) : "");
    parts->SetCostShown(false);
}

void CommandHelpPanel::ShowCaptionsOnly() {
    if (view)
        view->ShowCaptions();
}

}  // namespace game
