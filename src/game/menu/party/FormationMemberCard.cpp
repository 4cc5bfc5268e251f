#include "game/menu/party/FormationMemberCard.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/CharacterRecordRule.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/party/FormationMemberCardView.h"
#include "game/menu/party/RecordTextParts.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/widgets/ConditionDisplay.h"

namespace game {

namespace {
constexpr std::int32_t kGroup1 = 1;
constexpr std::int32_t kGroup2 = 2;
}  // namespace

FormationMemberCardView* FormationMemberCard::CardView() const {
    return dynamic_cast<FormationMemberCardView*>(view.get());
}

eng::GameObject* FormationMemberCard::Element() const {
    const ConditionDisplay* display = conditionDisplay.get();
    return display != nullptr && display->portrait ? display->portrait->gameObject() : nullptr;
}

eng::GameObject* FormationMemberCard::MovingObject() const {
    const FormationMemberCardView* parts = CardView();
    return parts != nullptr ? parts->movingObject.get() : nullptr;
}

void FormationMemberCard::ResetAndRememberHome() {
    if (FormationMemberCardView* parts = CardView())
        parts->Reset();
    Clear();
    eng::GameObject* moving = MovingObject();
    home_ = moving != nullptr ? moving->transform()->localPosition() : eng::Vector3{0.0f, 0.0f, 0.0f};
}

void FormationMemberCard::RestoreHome() {
    if (eng::GameObject* moving = MovingObject())
        moving->transform()->set_localPosition(home_);
}

void FormationMemberCard::SetCharacter(std::shared_ptr<OwnedCharacter> character) {
    MemberRowController::SetCharacter(rowValue(), std::move(character));
    FormationMemberCardView* parts = CardView();
    OwnedCharacter* member = character_.get();
    if (member == nullptr) {
        if (parts != nullptr)
            parts->Hide();
        return;
    }
    if (parts == nullptr)
        return;
    parts->Reset();
    parts->recordTexts.Fill(member, false);
    ShowCharacter(*member);
    const std::int32_t kind = member->GetKindId();
    if (kind != 0) {
        UiExtensions::SetComponentActive(parts->titleText.get(), true);
        UiExtensions::SetTextSafe(parts->titleText.get(), RecordTextParts::JobName(kind));
        UiExtensions::SetObjectActive(
            parts->titlePart.get(),
            ServiceHub::Instance().GetSideHook<CharacterRecordRule>().IsUsable(member, kind));
    } else {
        UiExtensions::SetObjectActive(parts->titlePart.get(), false);
        UiExtensions::SetComponentActive(parts->titleText.get(), false);
    }
    const MemberFilterHook* filter = ServiceHub::Instance().Hook<MemberFilterHook>();
    const bool mpShown = filter == nullptr || filter->ShowsMember(member);
    for (const eng::Ref<eng::GameObject>& part : parts->mpParts)
        UiExtensions::SetObjectActive(part.get(), mpShown);
}

void FormationMemberCard::MoveElementUnder(eng::GameObject* area) {
    eng::GameObject* element = Element();
    if (element == nullptr || area == nullptr)
        return;
    element->transform()->SetParent(area->transform(), false);
    element->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
}

void FormationMemberCard::SetGroup(std::int32_t group) {
    if (group == kGroup1)
        MoveToGroup1Area();
    else if (group == kGroup2)
        MoveToGroup2Area();
    group_ = group;
}

void FormationMemberCard::MoveToGroup1Area() {
    const FormationMemberCardView* parts = CardView();
    MoveElementUnder(parts != nullptr ? parts->group1Area.get() : nullptr);
}

void FormationMemberCard::MoveToGroup2Area() {
    const FormationMemberCardView* parts = CardView();
    MoveElementUnder(parts != nullptr ? parts->group2Area.get() : nullptr);
}

void FormationMemberCard::ShowGroupMark() {
    FormationMemberCardView* parts = CardView();
    if (parts == nullptr)
        return;
    const bool member = character_ != nullptr;
    UiExtensions::SetObjectActive(parts->group1Mark.get(), member && group_ == kGroup1);
    UiExtensions::SetObjectActive(parts->group2Mark.get(), member && group_ == kGroup2);
}

void FormationMemberCard::ShowSelectionMark(bool visible) {
    FormationMemberCardView* parts = CardView();
    if (parts == nullptr)
        return;
    const bool member = character_ != nullptr;
    UiExtensions::SetObjectActive(parts->group1SelectionMark.get(), member && group_ == kGroup1 && visible);
    UiExtensions::SetObjectActive(parts->group2SelectionMark.get(), member && group_ == kGroup2 && visible);
}

void FormationMemberCard::HideMarks() {
    if (FormationMemberCardView* parts = CardView())
        for (eng::GameObject* mark : {parts->group1Mark.get(), parts->group2Mark.get(),
                                      parts->group1SelectionMark.get(), parts->group2SelectionMark.get()})
            UiExtensions::SetObjectActive(mark, false);
}

void FormationMemberCard::SetExtraVisible(bool visible) {
    if (FormationMemberCardView* parts = CardView())
        UiExtensions::SetObjectActive(parts->extraPart.get(), visible);
}

void FormationMemberCard::SetPairState(bool first) {
    if (FormationMemberCardView* parts = CardView())
        ToggleExclusive(first, parts->pairPartA.get(), parts->pairPartB.get());
}

eng::Routine FormationMemberCard::PlayMoveA(std::function<void()> done) {
    return SlideOutLeft(std::move(done), MovingObject(), nullptr);
}

eng::Routine FormationMemberCard::PlayMoveB(std::function<void()> done) {
    return SlideInFromLeft(std::move(done), MovingObject(), nullptr);
}

eng::Routine FormationMemberCard::PlayMoveC(std::function<void()> done) {
    return SlideOutRight(std::move(done), MovingObject(), nullptr);
}

eng::Routine FormationMemberCard::PlayMoveD(std::function<void()> done) {
    return SlideInFromRight(std::move(done), MovingObject(), nullptr);
}

}  // namespace game
