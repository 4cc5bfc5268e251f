/*
 * Passes a row's character, clearing, conditions and effects on to the member panel it refers to,
 * and leaves that panel work out while the reference is empty.
 */
#include "game/menu/party/PartyMemberRow.h"

#include "game/menu/lists/MemberPanelParts.h"
#include "game/menu/owned/MemberPanel.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

void PartyMemberRow::SetCharacter(std::shared_ptr<OwnedCharacter> character) {
    // Kept even without a panel, so character() still answers.
    character_ = std::move(character);
    if (owned::MemberPanel* shown = panel.get())
        shown->SetCharacter(character_);
}

void PartyMemberRow::Reset() {
    // Only the panel is cleared; `character_` keeps the last character set.
    if (owned::MemberPanel* shown = panel.get())
        shown->Clear();
}

void PartyMemberRow::ShowConditions(const std::shared_ptr<OwnedCharacter>& character) {
    owned::MemberPanel* shown = panel.get();
    if (shown == nullptr || character == nullptr)
        return;
    if (owned::ConditionDisplay* display = shown->conditionDisplay.get())
        display->Show(*character, false, false);
}

void PartyMemberRow::UpdateConditionView() {
    if (owned::MemberPanel* shown = panel.get())
        shown->RestartConditionAnimation();
}

eng::Routine PartyMemberRow::PlayChangeEffect(bool revived) {
    owned::MemberPanel* shown = panel.get();
    if (shown == nullptr)
        co_return;
    // Yielding the panel's routine holds this one until the effect has ended.
    co_yield shown->PlayEffectRoutine(revived);
}

}  // namespace game
