/*
 * Fills the status header for one character by passing the view's parts to shared text, colour and
 * condition helpers. Show keeps the character, has the texts written, then sets the kind name,
 * condition colours, name colour and MP gauge in that order. ShowDetails can also run alone to
 * refresh what the conditions affect, and it uses the character it is given, not the kept one.
 */
#include "game/menu/party/CharacterStatusPanel.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/SharedUiBody.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterData.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/menu/party/CharacterStatusView.h"
#include "game/menu/party/RecordTextParts.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/CharacterIconList.h"
#include "game/ui/widgets/CharacterStatusText.h"
#include "game/ui/widgets/ConditionDisplay.h"

namespace game {

namespace {

// Null references go in as null pointers instead of being dropped, so position n in the result is
// still label n.
std::vector<eng::Text*> StatusLabels(const std::vector<eng::Ref<eng::Text>>& labels) {
    std::vector<eng::Text*> parts;
    for (const eng::Ref<eng::Text>& label : labels)
        parts.push_back(label.get());
    return parts;
}

// A vector of Text pointers does not convert to one of Graphic pointers, so the colour helper
// needs a list of its own.
std::vector<eng::Graphic*> StatusGraphics(const std::vector<eng::Ref<eng::Text>>& labels) {
    std::vector<eng::Graphic*> parts;
    for (const eng::Ref<eng::Text>& label : labels)
        parts.push_back(label.get());
    return parts;
}

}  // namespace

void CharacterStatusPanel::Init() {
    if (CharacterStatusView* parts = view.get())
        parts->ShowDefault();
    if (ConditionDisplay* display = conditions.get())
        display->Hide();
}

void CharacterStatusPanel::Show(std::shared_ptr<OwnedCharacter> shown, bool detail) {
    character_ = std::move(shown);
    // Either table may not exist yet; the fill is then handed null for it.
    const MasterData* data = MasterData::HasInstance() ? MasterData::Instance().get() : nullptr;
    const MessageTable* messages = MessageTable::HasInstance() ? MessageTable::Instance().get() : nullptr;
    CharacterStatusView* parts = view.get();
    if (parts != nullptr) {
        const std::vector<eng::Text*> values = StatusLabels(parts->valueLabels);
        CharacterStatusText::Fill(data, messages, character_.get(), parts->nameText.get(),
                                  parts->levelValue.get(), parts->subText.get(), nullptr,
                                  parts->hpCurrent.get(), parts->hpMax.get(), parts->mpCurrent.get(),
                                  parts->mpMax.get(), &values, parts->classText.get());
    } else {
        // The fill still runs without a view, with null for each label.
        CharacterStatusText::Fill(data, messages, character_.get(), nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    // character_ is already replaced and the fill has run, so with no character character()
    // returns null while colours, conditions, icons and gauge keep their last state.
    if (character_ == nullptr)
        return;
    ShowKindName(character_->GetProgressId());
    ShowDetails(*character_, detail);
    const bool inFormation = UserDataManager::Instance().IsInFormation(character_->GetId());
    SetNameColor(
        UiColorTable::Get(inFormation ? UiColorTable::kNormalText : UiColorTable::kOutsideFormation));
    const MemberFilterHook* rule = ServiceHub::Instance().Hook<MemberFilterHook>();
    // Without a registered filter hook the gauge is shown; with one, its answer for this character
    // decides.
    if (parts != nullptr)
        parts->SetMpGaugeVisible(rule == nullptr || rule->ShowsMember(character_.get()));
}

void CharacterStatusPanel::ShowDetails(const OwnedCharacter& shown, bool detail) {
    if (CharacterStatusView* parts = view.get()) {
        const std::vector<eng::Graphic*> values = StatusGraphics(parts->valueLabels);
        const std::vector<eng::Graphic*> separators = StatusGraphics(parts->separatorLabels);
        CharacterStatusText::ApplyConditionColours(
            &shown, parts->hpCurrent.get(), parts->hpMax.get(), parts->hpSeparator.get(),
            parts->mpCurrent.get(), parts->mpMax.get(), parts->mpSeparator.get(), &values, &separators);
    }
    // The condition display and the icons are referenced by the panel itself, so they update even
    // when the view is missing.
    if (ConditionDisplay* display = conditions.get())
        display->Show(shown, detail);
    if (CharacterIconList* icons = conditionIcons.get())
        icons->Build(owned::ConditionIconRecords(shown));
}

// Returns before the name lookup when there is no view to write to.
void CharacterStatusPanel::ShowKindName(std::int32_t id) {
    CharacterStatusView* parts = view.get();
    if (parts == nullptr)
        return;
    SharedUiBody::SetTextOfField(parts->kindText.get(), RecordTextParts::JobName(id));
}

void CharacterStatusPanel::SetNameColor(std::uint32_t packed) {
    if (CharacterStatusView* parts = view.get()) {
        SharedUiBody::SetColorOfField(parts->nameText.get(), packed);
        SharedUiBody::SetColorOfField(parts->subText.get(), packed);
    }
}

// Switches the object that carries the view; the kept character is not dropped.
void CharacterStatusPanel::SetVisible(bool visible) {
    if (CharacterStatusView* parts = view.get())
        SharedUiBody::SetObjectActiveOfField(parts->gameObject(), visible);
}

}  // namespace game
