#include "game/menu/owned/MemberPanel.h"

#include <vector>

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/MemberPanelHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/menu/owned/MemberStatusBlock.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/ui/widgets/CharacterIconList.h"

namespace game::owned {

void MemberPanel::HideEffects() {
    if (AnimatedEffect* effect = secondEffect.get())
        effect->Hide();
    if (AnimatedEffect* effect = firstEffect.get())
        effect->Hide();
}

void MemberPanel::Clear() {
    if (MemberStatusBlock* block = statusBlock.get())
        block->ShowEmpty();
    if (ConditionDisplay* display = conditionDisplay.get())
        display->Hide();
    if (AnimatedEffect* effect = firstEffect.get())
        effect->Hide();
    if (AnimatedEffect* effect = secondEffect.get())
        effect->Hide();
}

void MemberPanel::SetCharacter(std::shared_ptr<OwnedCharacter> character) {
    HideEffects();
    character_ = std::move(character);
    MemberStatusBlock* block = statusBlock.get();
    if (character_ == nullptr) {
        if (block != nullptr)
            block->Reset();
        if (ConditionDisplay* display = conditionDisplay.get())
            display->Hide();
        if (CharacterIconList* icons = conditionIcons.get())
            icons->Clear();
        return;
    }
    if (block != nullptr)
        block->ShowEmpty();
    FillDetails(*character_);
    const MemberPanelHook* rule = ServiceHub::Instance().Hook<MemberPanelHook>();
    const bool second = rule == nullptr || rule->TestB(character_->GetId());
    if (block != nullptr)
        block->ShowSecondPair(second);
}

void MemberPanel::FillDetails(const OwnedCharacter& character) {
    if (MemberStatusBlock* block = statusBlock.get())
        MemberValueText::Fill(character, {block->nameLabel.get(), block->firstA.get(), block->firstB.get(),
                                          block->secondA.get(), block->secondB.get()});
    if (ConditionDisplay* display = conditionDisplay.get())
        display->Show(character, false, false);
    if (CharacterIconList* icons = conditionIcons.get())
        icons->Build(ConditionIconRecords(character));
}

eng::Routine MemberPanel::PlayEffectRoutine(bool lifted) {
    HideEffects();
    const eng::Ref<AnimatedEffect> chosen = lifted ? secondEffect : firstEffect;
    if (chosen.get() == nullptr)
        co_return;
    chosen->Show();
    while (chosen.get() != nullptr && chosen->IsPlaying())
        co_yield nullptr;
}

void MemberPanel::RestartConditionAnimation() {
    if (ConditionDisplay* display = conditionDisplay.get())
        display->RestartAnimation();
}

void MemberPanel::ResetConditionAnimation() {
    if (ConditionDisplay* display = conditionDisplay.get())
        display->ResetAnimation();
}

void MemberPanel::StepConditionAnimation(std::int32_t frames) {
    if (ConditionDisplay* display = conditionDisplay.get())
        display->StepAnimation(frames);
}

void MemberPanel::SetHighlight(std::int32_t value) {
    MemberStatusBlock* block = statusBlock.get();
    if (value == 1 && block != nullptr)
        UiExtensions::SetColorSafe(block->firstA.get(), UiColorTable::GetColor(UiColorTable::kIncrease));
}

}  // namespace game::owned
