/*
 * Builds and drives the pieces that show a member's state on a panel: condition texts with a
 * stepped sprite animation, a two-animator effect, and the name and value labels. Nothing here
 * runs by itself: the owner calls Show, steps the animation with its own tick count and asks the
 * effect whether it still plays. Data comes from the member's parameters, which may be null; each
 * reader checks for that.
 */
#include "game/menu/lists/MemberPanelParts.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/messages/MessageTable.h"

namespace game::owned {

// Texts are gathered first and then dealt to the markers from the front, so a condition without a
// panel text leaves no gap. With three markers and five texts the first three show and shown_ is
// 3; with one text the other two markers are emptied and disabled. The animation's position is
// left as it was.
void ConditionDisplay::Show(const OwnedCharacter& character, bool detailed, bool /*animated*/) {
    std::vector<std::string> texts;
    if (const PartyMemberStatus* status = character.GetParameters())
        for (const ConditionRecord* record : status->Conditions())
            if (record != nullptr && !record->GetPanelText().empty())
                texts.push_back(record->GetPanelText());
    shown_ = 0;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const bool used = i < texts.size();
        UiExtensions::SetTextSafe(markers[i].get(), used ? texts[i] : std::string());
        UiExtensions::SetComponentActive(markers[i].get(), used);
        shown_ += used ? 1 : 0;
    }
    UiExtensions::SetObjectActive(markerRow.get(), true);
    UiExtensions::SetObjectActive(animatedPart.get(), detailed);
}

namespace {
eng::GameObject* ConditionPart(eng::GameObject* parent, const char* name) {
    // The part is created on its own and then hung under the parent; false keeps its local
    // placement instead of its world placement.
    eng::GameObject* part = eng::GameObject::CreateUI(name);
    part->transform()->SetParent(parent->transform(), false);
    return part;
}
}  // namespace

ConditionDisplay* AddConditionDisplay(eng::GameObject* object) {
    auto* display = object->AddComponent<ConditionDisplay>();
    display->markerRow = ConditionPart(object, "Markers");
    for (std::size_t i = 0; i < kBuiltMarkers; ++i)
        display->markers.emplace_back(
            ConditionPart(display->markerRow.get(), "Marker")->AddComponent<eng::Text>());
    display->animatedPart = ConditionPart(object, "Animation");
    display->animatedImage = display->animatedPart->AddComponent<eng::Image>();
    return display;
}

void ConditionDisplay::Hide() {
    for (const auto& marker : markers) {
        UiExtensions::SetTextSafe(marker.get(), "");
        UiExtensions::SetComponentActive(marker.get(), false);
    }
    shown_ = 0;
    // The rewind also puts the first sprite back into the image, so the next Show does not begin
    // on the sprite where the last one stopped.
    ResetAnimation();
    UiExtensions::SetObjectActive(markerRow.get(), false);
    UiExtensions::SetObjectActive(animatedPart.get(), false);
}

void ConditionDisplay::ShowSprite(std::int32_t index) {
    // The index is recorded even when there is no such sprite; with an empty frame list the image
    // keeps what it has.
    spriteIndex_ = index;
    if (index < static_cast<std::int32_t>(animationFrames.size()))
        UiExtensions::SetSpriteSafe(animatedImage.get(),
                                    animationFrames[static_cast<std::size_t>(index)].get());
}

void ConditionDisplay::RestartAnimation() {
    ResetAnimation();
    UiExtensions::SetComponentActive(animatedImage.get(), true);
}

void ConditionDisplay::ResetAnimation() {
    frame_ = 0;
    ShowSprite(0);
}

void ConditionDisplay::StepAnimation(std::int32_t ticks) {
    if (ticks <= 0)
        return;
    const auto count = static_cast<std::int32_t>(animationFrames.size());
    // A setting of 0 or below counts as 1, which keeps both the remainder and the division below
    // from dividing by zero.
    const std::int32_t interval = std::max(ticksPerFrame, 1);
    // Held within one round of the animation, so a long run never overflows.
    const std::int64_t round = static_cast<std::int64_t>(interval) * std::max(count, 1);
    // With 4 sprites at 8 ticks each a round is 32: from 30, a step of 5 gives 35, wraps to 3 and
    // shows sprite 0; from 6 it gives 11 and shows sprite 1.
    frame_ = static_cast<std::int32_t>((static_cast<std::int64_t>(frame_) + ticks) % round);
    if (count > 0)
        ShowSprite(frame_ / interval);
}

namespace {
void Activate(eng::Animator* animator, bool active) {
    if (animator != nullptr)
        UiExtensions::SetObjectActive(animator->gameObject(), active);
}
bool Finished(const eng::Animator* animator) {
    return animator == nullptr || !animator->isActiveAndEnabled() ||
           animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
}
}  // namespace

void AnimatedEffect::Show() {
    Activate(first.get(), true);
    Activate(second.get(), true);
}

void AnimatedEffect::Hide() {
    Activate(first.get(), false);
    Activate(second.get(), false);
}

bool AnimatedEffect::IsPlaying() const {
    // The effect stops counting as playing as soon as either animator is done, not when the longer
    // one ends.
    return !Finished(first.get()) && !Finished(second.get());
}

void MemberValueText::Fill(const OwnedCharacter& character, const Labels& labels) {
    UiExtensions::SetTextSafe(labels.name, character.GetName());
    const PartyMemberStatus* status = character.GetParameters();
    // Without parameters the name is already written and the four value labels keep their earlier
    // texts.
    if (status == nullptr)
        return;
    UiExtensions::SetTextSafe(labels.firstA, std::to_string(status->GetCurrentHp()));
    UiExtensions::SetTextSafe(labels.firstB, std::to_string(status->GetMaxHp()));
    UiExtensions::SetTextSafe(labels.secondA, std::to_string(status->GetCurrentMp()));
    UiExtensions::SetTextSafe(labels.secondB, std::to_string(status->GetMaxMp()));
}

std::string MemberValueText::RecordName(const OwnedCharacter& character) {
    if (!MasterData::HasInstance() || !MessageTable::HasInstance())
        return {};
    const auto* job = MasterData::Instance()->Get<Table23Record>(character.GetProgressId());
    return job != nullptr && !job->GetString0().empty()
               ? MessageTable::Instance()->Get(job->GetString0(), true)
               : std::string();
}

std::vector<const MasterRecord*> ConditionIconRecords(const OwnedCharacter& character) {
    constexpr int kIconColumn = 22;
    constexpr int kShownColumn = 2;
    std::vector<const MasterRecord*> records;
    if (const PartyMemberStatus* status = character.GetParameters())
        for (const ConditionRecord* record : status->Conditions())
            if (record != nullptr && record->GetInt(kIconColumn) != 0 && record->GetInt(kShownColumn) == 1)
                records.push_back(record);
    return records;
}

}  // namespace game::owned
