/*
 * Shows one party member: name, health and magic numbers, conditions, icons and a clickable
 * button. Initialize stores the click action and wires the button; Refresh then takes a character,
 * resets the status view, fills it and decides whether the magic block shows. Within the view,
 * Show starts from Clear, which empties the texts, so values have to be written after Show and not
 * before. A row without a character is cleared and its button disabled. The selected and marked
 * looks are animator flags that Refresh does not touch.
 */
#include "game/menu/items/PartyMemberRow.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/MemberPanelHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/menu/items/ChangeEffect.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/CharacterIconList.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::items {

namespace {

// Without a message table the text is empty, so captions and separators are blank but the row
// still works.
std::string PartyMemberRowText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}

// Also empties the text and resets its colour, so nothing of the previous member is left when the
// part is shown again.
void Hide(eng::Text* text, std::int32_t paletteEntry) {
    if (text == nullptr)
        return;
    UiExtensions::SetComponentActive(text, false);
    text->set_text("");
    text->set_color(UiColorTable::GetColor(paletteEntry));
}

void ShowWith(eng::Text* text, const std::string& value) {
    if (text == nullptr)
        return;
    UiExtensions::SetComponentActive(text, true);
    text->set_text(value);
}

// Switches visibility only and keeps the text; used for the parts whose content is written
// separately.
void ShowOnly(eng::Text* text, bool visible) {
    UiExtensions::SetComponentActive(text, visible);
}

}  // namespace

// --- the status view ------------------------------------------------------------------------------------

void MemberStatusView::Clear() {
    // The root goes off first, so the parts below it are reset while the view is already hidden.
    UiExtensions::SetObjectActive(root.get(), false);
    UiExtensions::SetComponentActive(portrait.get(), false);
    Hide(name.get(), UiColorTable::kNormalText);
    Hide(secondText.get(), UiColorTable::kNormalText);
    Hide(healthCaption.get(), UiColorTable::kCaption);
    Hide(magicCaption.get(), UiColorTable::kCaption);
    for (eng::Text* text : {healthCurrent.get(), healthMaximum.get(), magicCurrent.get(), magicMaximum.get()})
        if (text != nullptr) {
            UiViewUtil::ResetLabel(text, UiColorTable::Get(UiColorTable::kNormalText));
            UiExtensions::SetComponentActive(text, false);
        }
    Hide(healthSeparator.get(), UiColorTable::kNormalText);
    Hide(magicSeparator.get(), UiColorTable::kNormalText);
    ClearValueLists();
    // Show does not switch the extras on again; whoever needs one has to do so after Show.
    for (const eng::Ref<eng::GameObject>& extra : extras)
        UiExtensions::SetObjectActive(extra.get(), false);
}

void MemberStatusView::ClearValueLists() {
    for (const eng::Ref<eng::Text>& text : values)
        Hide(text.get(), UiColorTable::kNormalText);
    for (const eng::Ref<eng::Text>& text : valueSeparators)
        Hide(text.get(), UiColorTable::kNormalText);
}

// The numbers keep whatever text they have, which is empty after Clear until SetValues runs. The
// separators get their text here because Clear removed it.
void MemberStatusView::ShowValueLists() {
    for (const eng::Ref<eng::Text>& text : values)
        ShowOnly(text.get(), true);
    for (const eng::Ref<eng::Text>& text : valueSeparators)
        ShowWith(text.get(), PartyMemberRowText(MessageKeys::ValueSeparator));
}

// Everything is cleared and set up under a hidden root, which is switched on last. The name and
// the second text come back visible but empty.
void MemberStatusView::Show() {
    Clear();
    ShowOnly(name.get(), true);
    ShowOnly(secondText.get(), true);
    ShowHealthBlock(true);
    ShowMagicBlock(true);
    ShowValueLists();
    UiExtensions::SetComponentActive(portrait.get(), true);
    UiExtensions::SetObjectActive(root.get(), true);
}

// Hiding keeps the texts. Showing writes the caption and separator again, since Clear may have
// emptied them, and leaves the two numbers to SetHealth or the row's Fill.
void MemberStatusView::ShowHealthBlock(bool visible) {
    if (!visible) {
        for (eng::Text* text :
             {healthCaption.get(), healthCurrent.get(), healthSeparator.get(), healthMaximum.get()})
            ShowOnly(text, false);
        return;
    }
    ShowWith(healthCaption.get(), PartyMemberRowText(MessageKeys::HpCaption));
    ShowOnly(healthCurrent.get(), true);
    ShowWith(healthSeparator.get(), PartyMemberRowText(MessageKeys::ValueSeparator));
    ShowOnly(healthMaximum.get(), true);
}

// Works like the health block. Refresh calls it a second time after Fill to hide the block for
// members that should not show it.
void MemberStatusView::ShowMagicBlock(bool visible) {
    if (!visible) {
        for (eng::Text* text :
             {magicCaption.get(), magicCurrent.get(), magicSeparator.get(), magicMaximum.get()})
            ShowOnly(text, false);
        return;
    }
    ShowWith(magicCaption.get(), PartyMemberRowText(MessageKeys::CostCaption));
    ShowOnly(magicCurrent.get(), true);
    ShowWith(magicSeparator.get(), PartyMemberRowText(MessageKeys::ValueSeparator));
    ShowOnly(magicMaximum.get(), true);
}

void MemberStatusView::SetHealth(std::int32_t current, std::int32_t maximum) {
    UiExtensions::SetTextSafe(healthCurrent.get(), std::to_string(current));
    UiExtensions::SetTextSafe(healthMaximum.get(), std::to_string(maximum));
}

void MemberStatusView::SetMagic(std::int32_t current, std::int32_t maximum) {
    UiExtensions::SetTextSafe(magicCurrent.get(), std::to_string(current));
    UiExtensions::SetTextSafe(magicMaximum.get(), std::to_string(maximum));
}

// Stops at the shorter of the two lists. With three numbers and five texts the last two texts keep
// their content; surplus numbers are ignored.
void MemberStatusView::SetValues(const std::vector<std::int32_t>& numbers) {
    for (std::size_t i = 0; i < values.size() && i < numbers.size(); ++i)
        UiExtensions::SetTextSafe(values[i].get(), std::to_string(numbers[i]));
}

void MemberStatusView::SetName(const std::string& text) {
    UiExtensions::SetTextSafe(name.get(), text);
}

// Also switches the portrait on, because Clear leaves it off.
void MemberStatusView::SetPortrait(eng::Sprite* sprite) {
    UiExtensions::SetSpriteSafe(portrait.get(), sprite);
    UiExtensions::SetComponentActive(portrait.get(), true);
}

void MemberStatusView::SetHealthCurrentColor(std::int32_t paletteEntry) {
    UiExtensions::SetColorSafe(healthCurrent.get(), UiColorTable::GetColor(paletteEntry));
}

// --- the row --------------------------------------------------------------------------------------------

void PartyMemberRow::Initialize(ClickAction action) {
    onClick_ = std::move(action);
    if (statusView)
        statusView->Show();
    if (conditions)
        conditions->Hide();
    if (statusView && statusView->button) {
        // Old listeners go first, so a second Initialize does not make one click run the action
        // twice. This also removes listeners that others added to the button.
        statusView->button->onClick.RemoveAllListeners();
        statusView->button->onClick.AddListener([this] { OnClick(); });
    }
    if (changeEffect)
        UiExtensions::SetObjectActive(changeEffect->gameObject(), false);
}

void PartyMemberRow::Refresh(std::shared_ptr<OwnedCharacter> character) {
    // Stored before the null check, so that OnClick sees an emptied row as having no character.
    character_ = std::move(character);
    eng::Button* button = statusView ? statusView->button.get() : nullptr;
    if (character_ == nullptr) {
        if (statusView)
            statusView->Clear();
        if (icons)
            icons->Clear();
        if (button != nullptr)
            button->set_enabled(false);
        return;
    }
    if (statusView)
        statusView->Show();
    if (button != nullptr)
        button->set_enabled(true);
    if (changeEffect)
        UiExtensions::SetObjectActive(changeEffect->gameObject(), false);
    // Has to follow Show, which would otherwise wipe the name and numbers just written.
    Fill(*character_);
    const MemberPanelHook* rule = ServiceHub::Instance().Hook<MemberPanelHook>();
    // Without a hook the magic block shows for everyone; with one, its answer for this character's
    // id decides. The numbers are filled in either way and a hidden block merely keeps them out of
    // sight.
    const bool magic = rule == nullptr || rule->TestB(character_->GetId());
    if (statusView)
        statusView->ShowMagicBlock(magic);
}

// Writes the content only. Which blocks are visible is settled by Refresh.
void PartyMemberRow::Fill(const OwnedCharacter& character) {
    if (statusView)
        owned::MemberValueText::Fill(
            character,
            {statusView->name.get(), statusView->healthCurrent.get(), statusView->healthMaximum.get(),
             statusView->magicCurrent.get(), statusView->magicMaximum.get()});
    ShowConditions(character);
    if (icons)
        icons->Build(owned::ConditionIconRecords(character));
}

void PartyMemberRow::SetSelected(bool on) {
    if (statusView)
        AnimatorUtil::SetBoolSafe(statusView->animator.get(), kSelected, on);
    // Remembered even without a status view, because RestoreLook reads this flag and not the
    // animator.
    selected_ = on;
}

void PartyMemberRow::SetMarked(bool on) {
    if (statusView)
        AnimatorUtil::SetBoolSafe(statusView->animator.get(), kMarked, on);
}

// Replaces whatever SetMarked set last, as that is not stored: after SetSelected(false) and
// SetMarked(true), this call switches the mark off. The animator's selected flag stays as it is.
void PartyMemberRow::RestoreLook() {
    // The stored selected flag comes back as the marked look, as the row has always restored it.
    if (statusView)
        AnimatorUtil::SetBoolSafe(statusView->animator.get(), kMarked, selected_);
}

void PartyMemberRow::ShowConditions(const OwnedCharacter& character) {
    if (conditions)
        conditions->Show(character, false, false);
}

// A click is ignored while the row has no action or no character.
void PartyMemberRow::OnClick() {
    if (onClick_ && character_ != nullptr)
        onClick_(character_);
}

void PartyMemberRow::PlayConditionAnimationA() {
    if (conditions)
        conditions->RestartAnimation();
}

void PartyMemberRow::PlayConditionAnimationB() {
    if (conditions)
        conditions->ResetAnimation();
}

void PartyMemberRow::PlayConditionAnimation(std::int32_t steps) {
    if (conditions)
        conditions->StepAnimation(steps);
}

// A routine that runs the change effect and finishes when the effect does. A null row or a row
// without an effect ends it at once.
eng::Routine PartyMemberRow::PlayChangeEffect(PartyMemberRow* row, std::uint32_t packedColour) {
    // The effect is held in a reference of its own, so the row is not read again after this line.
    eng::Ref<ChangeEffect> effect(row != nullptr ? row->changeEffect.get() : nullptr);
    if (!effect)
        co_return;
    // Initialize and Refresh leave the effect's object switched off, so it has to be switched on
    // before Play.
    UiExtensions::SetObjectActive(effect->gameObject(), true);
    effect->Play(packedColour);
    // The reference is tested again after every wait, because the effect can be destroyed while
    // the routine is suspended.
    while (effect && effect->running())
        co_yield nullptr;
    if (effect)
        UiExtensions::SetObjectActive(effect->gameObject(), false);
}

}  // namespace game::items
