/*
 * Shows the acting unit's name, a description and, for some commands, its MP, with a key hint that
 * can appear for a short time. The panel decides what to show from the unit, the command record
 * and the battle menu rules; the view only writes texts and switches parts on or off. ShowEmpty
 * prepares the view by resetting the texts, filling the fixed captions and loading the hint, and
 * later calls replace only what changes.
 */
#include "game/menu/lists/CommandHelpPanel.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/lists/BattleMenuSupport.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game::lists {

namespace {

// Turns a place into a message key and looks that up; without a message table the result is empty,
// so callers need no check of their own.
std::string PlaceText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->GetText(MessageKeys::At(place))
                                       : std::string();
}

// A missing actor and an actor without a character both give an empty name.
std::string ActorName(const BattleUnit* actor) {
    const OwnedCharacter* character = actor != nullptr ? actor->GetCharacter() : nullptr;
    return character != nullptr ? character->GetName() : std::string();
}

// Disables the text component as well as emptying it, so writing a new text later does not show it
// until the component is enabled again.
void ResetText(eng::Text* text, std::int32_t colour) {
    UiExtensions::SetComponentActive(text, false);
    UiExtensions::SetTextSafe(text, "");
    UiExtensions::SetColorSafe(text, UiColorTable::GetColor(colour));
}

}  // namespace

// --- the view -------------------------------------------------------------------------------------------

void CommandHelpPanelView::Reset() {
    ResetText(nameText.get(), UiColorTable::kNormalText);
    ResetText(descriptionText.get(), UiColorTable::kNormalText);
    ResetText(mpCaption.get(), UiColorTable::kCaption);
    for (eng::Text* text : {mpText.get(), maxMpText.get(), mpSeparator.get()})
        ResetText(text, UiColorTable::kNormalText);
}

// Reset has to come first, because it disables the name and description and empties the captions
// that the following calls enable and fill. The MP texts get their captions here but stay disabled
// until SetMpVisible(true).
void CommandHelpPanelView::ShowEmpty() {
    Reset();
    ShowName();
    ShowDescription();
    SetCaptions();
    if (guideItem) {
        guideItem->Hide(true);
        // The hint is loaded once here and its object then switched off, so SetGuideVisible only
        // has to toggle the object.
        guideItem->Show(
            MessageRequest(MessageKeys::At(MessageKeys::HelpHintGuide), 0, {&InputAction::FromId(2)}), false);
        guideItem->gameObject()->SetActive(false);
    }
}

void CommandHelpPanelView::SetName(const std::string& text) {
    UiExtensions::SetTextSafe(nameText.get(), text);
}

void CommandHelpPanelView::SetDescription(const std::string& text) {
    UiExtensions::SetTextSafe(descriptionText.get(), text);
}

void CommandHelpPanelView::ShowName() {
    UiExtensions::SetComponentActive(nameText.get(), true);
}

void CommandHelpPanelView::ShowDescription() {
    UiExtensions::SetComponentActive(descriptionText.get(), true);
}

// Writes the numbers only; with 12 of 40 MP the two texts read "12" and "40", and the separator
// between them is a text of its own. Visibility is left to SetMpVisible.
void CommandHelpPanelView::SetMp(std::int32_t current, std::int32_t maximum) {
    UiExtensions::SetTextSafe(mpText.get(), std::to_string(current));
    UiExtensions::SetTextSafe(maxMpText.get(), std::to_string(maximum));
}

void CommandHelpPanelView::SetMpVisible(bool visible) {
    for (eng::Text* text : {mpText.get(), maxMpText.get(), mpSeparator.get(), mpCaption.get()})
        UiExtensions::SetComponentActive(text, visible);
}

void CommandHelpPanelView::SetCaptions() {
    UiExtensions::SetTextSafe(mpCaption.get(), PlaceText(MessageKeys::CostCaption));
    UiExtensions::SetTextSafe(mpSeparator.get(), PlaceText(MessageKeys::ValueSeparator));
}

void CommandHelpPanelView::SetGuideVisible(bool visible) {
    if (guideItem)
        guideItem->gameObject()->SetActive(visible);
}

// --- the panel ------------------------------------------------------------------------------------------

void CommandHelpPanel::ShowEmpty() {
    if (view)
        view->ShowEmpty();
}

void CommandHelpPanel::SetVisible(bool visible) {
    if (view)
        view->gameObject()->SetActive(visible);
}

// The name and description are written before the command is checked, so a null command still
// updates the name and then throws. The description key is the command's string 1.
void CommandHelpPanel::SetCommand(const BattleUnit* actor, const MasterRecord* command) {
    CommandHelpPanelView* parts = view.get();
    if (parts != nullptr) {
        parts->SetName(ActorName(actor));
        const std::string key = command != nullptr ? command->GetString(1) : std::string();
        parts->SetDescription(MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true)
                                                          : std::string());
    }
    // Checked before the missing view is, so a null command throws even when there is no view to
    // fill.
    if (command == nullptr)
        throw eng::NullReferenceException("CommandHelpPanel::SetCommand: no command record");
    if (parts == nullptr)
        return;
    // Only the value 1 in this column lets MP appear; 0, 2 or another number hides all four MP
    // texts.
    if (command->GetInt(kShowMpColumn) != 1) {
        parts->SetMpVisible(false);
        return;
    }
    const OwnedCharacter* character = actor != nullptr ? actor->GetCharacter() : nullptr;
    if (character == nullptr || !BattleMenuRules::Current().showsMp(*character))
        return;
    parts->SetMpVisible(true);
    // Without parameters the MP texts are shown but keep the numbers written last.
    if (const PartyMemberStatus* parameters = character->GetParameters())
        parts->SetMp(parameters->GetCurrentMp(), parameters->GetMaxMp());
}

// For a message in place of a command: the key comes from the caller, and MP is hidden because no
// command is described.
void CommandHelpPanel::SetMessage(const BattleUnit* actor, const std::string& messageKey) {
    if (!view)
        return;
    view->SetName(ActorName(actor));
    view->SetDescription(MessageTable::HasInstance() ? MessageTable::Instance()->GetText(messageKey)
                                                     : std::string());
    view->SetMpVisible(false);
}

void CommandHelpPanel::SetHintVisible(bool visible) {
    if (view)
        view->SetGuideVisible(visible);
}

// Does nothing under battle rule 0 or while the panel is inactive or disabled, which also means a
// hint already running is left alone.
void CommandHelpPanel::RestartHint() {
    if (BattleMenuRules::Current().battleRule() == 0 || !isActiveAndEnabled())
        return;
    // The earlier run must be stopped first, or its pending hide would cut the new hint short:
    // restarted halfway through, the hint would vanish after half its time.
    if (hintRunning_)
        StopCoroutine(hintRoutine_);
    // Set before the coroutine starts, so the coroutine's own reset to false is the later write.
    hintRunning_ = true;
    hintRoutine_ = StartCoroutine(ShowHintBriefly());
}

// Waits kHintSeconds between showing and hiding, and clears hintRunning_ only on reaching the end;
// a stopped run leaves it set, and RestartHint sets it again for the run that follows.
eng::Routine CommandHelpPanel::ShowHintBriefly() {
    SetHintVisible(true);
    co_yield eng::WaitForSeconds{kHintSeconds};
    SetHintVisible(false);
    hintRunning_ = false;
}

}  // namespace game::lists
