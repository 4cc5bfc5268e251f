/*
 * Drives a list row that shows a name with its icon, a cost, a count and a level with a gauge, and
 * reports clicks. A bind resets the parts through ShowName and installs one click listener;
 * SetEntry or SetItem must follow, since the reset empties the name and numbers. Cost and count
 * labels are reset hidden, and the setters decide which become visible again. The click reads the
 * row's fields when it happens, so data set after the bind is what gets reported. Level number,
 * badge and gauge lie outside the reset.
 */
#include "game/ui/panels/CostEntryRow.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/RecordValueRule.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/VariantImplSelector.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/widgets/CharacterStatusText.h"
#include "game/ui/widgets/GaugeView.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {

// An empty key or an absent message table gives an empty text, so callers need no check of their
// own.
std::string Message(const std::string& key) {
    if (key.empty() || !MessageTable::HasInstance())
        return {};
    return MessageTable::Instance()->Get(key, true);
}

// Restores the colour as well, so a row reused after SetColor does not carry the old tint into its
// next entry.
void HideLabel(eng::Text* label, std::int32_t colourEntry) {
    UiExtensions::SetComponentActive(label, false);
    UiExtensions::SetTextSafe(label, "");
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(colourEntry));
}

eng::GameObject* Child(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

}  // namespace

// --- the parts
// ----------------------------------------------------------------------------------------------

void CostEntryRowParts::Clear() {
    if (nameLabel) {
        UiExtensions::SetComponentActive(nameLabel->label.get(), false);
        nameLabel->Clear();
    }
    HideLabel(costCaption.get(), UiColorTable::kCaption);
    HideLabel(costNumber.get(), UiColorTable::kNormalText);
    HideLabel(countNumber.get(), UiColorTable::kNormalText);
    HideLabel(countCaption.get(), UiColorTable::kNormalText);
    // Must follow HideLabel, which empties both captions. They get their words while still hidden,
    // so ShowCost and SetEntry later only switch visibility.
    UiExtensions::SetTextSafe(costCaption.get(), Message(MessageKeys::At(MessageKeys::CostCaption)));
    UiExtensions::SetTextSafe(countCaption.get(), Message(MessageKeys::At(MessageKeys::CountCaption)));
    // The label is empty now: a name remembered across the clear would never be written again.
    shownName_.clear();
}

void CostEntryRowParts::ShowName() {
    // Clear hides the name label, so it is turned on afterwards; the result is a visible but empty
    // name, with cost and count hidden.
    Clear();
    if (nameLabel)
        UiExtensions::SetComponentActive(nameLabel->label.get(), true);
}

void CostEntryRowParts::HideName() {
    if (nameLabel)
        UiExtensions::SetComponentActive(nameLabel->label.get(), false);
}

void CostEntryRowParts::SetName(const std::string& text) {
    // Skips rewriting the label for an unchanged name: after a clear, setting "Sword" twice writes
    // once and leaves nameWrites_ one higher. An empty name right after a clear writes nothing, as
    // the label is empty already.
    if (text != shownName_) {
        TextMarkup::SetTextStripped(nameLabel.get(), text, true);
        ++nameWrites_;
    }
    shownName_ = text;
}

void CostEntryRowParts::SetColor(std::uint32_t packedColour) {
    if (nameLabel)
        nameLabel->SetColor(packedColour);
    // The cost caption is not recoloured here and keeps the caption colour that Clear gave it.
    const eng::Color colour = UiColorTable::Unpack(packedColour);
    UiExtensions::SetColorSafe(costNumber.get(), colour);
    UiExtensions::SetColorSafe(countNumber.get(), colour);
    UiExtensions::SetColorSafe(countCaption.get(), colour);
}

void CostEntryRowParts::SetCostText(const std::string& text) {
    UiExtensions::SetTextSafe(costNumber.get(), text);
}

void CostEntryRowParts::ShowCost(bool shown) {
    UiExtensions::SetComponentActive(costCaption.get(), shown);
    UiExtensions::SetComponentActive(costNumber.get(), shown);
}

// --- the row
// ---------------------------------------------------------------------------------------------------

void CostEntryRow::Build(eng::GameObject* root) {
    auto* row = root->AddComponent<CostEntryRow>();
    auto* rowParts = root->AddComponent<CostEntryRowParts>();
    row->parts = rowParts;
    rowParts->firstAnchor = Child(root, "Anchor");
    rowParts->secondAnchor = Child(root, "SecondAnchor");
    rowParts->thirdAnchor = Child(root, "ThirdAnchor");
    eng::GameObject* name = Child(root, "Name");
    rowParts->nameLabel = name->AddComponent<IconLabelView>();
    // The text sits on the same object as the icon label; showing and hiding the name works on
    // this text component.
    rowParts->nameLabel->label = name->AddComponent<eng::Text>();
    rowParts->button = root->AddComponent<eng::Button>();
    rowParts->animator = root->AddComponent<eng::Animator>();
    rowParts->costCaption = Child(root, "CostCaption")->AddComponent<eng::Text>();
    rowParts->costNumber = Child(root, "Cost")->AddComponent<eng::Text>();
    rowParts->levelNumber = Child(root, "Level")->AddComponent<eng::Text>();
    rowParts->badge = Child(root, "Badge");
    rowParts->countNumber = Child(root, "Count")->AddComponent<eng::Text>();
    rowParts->countCaption = Child(root, "CountCaption")->AddComponent<eng::Text>();
    // The captions get no words while building; these arrive with the Clear inside the first bind
    // or Refresh.
    row->gauge = GaugeView::AddTo(Child(root, "Gauge"));
}

void CostEntryRow::ClickEntry() {
    if (onEntryClicked)
        onEntryClicked(entry);
    if (onIndexClicked)
        onIndexClicked(index);
}

void CostEntryRow::ClickItem() {
    if (onItemClicked)
        onItemClicked(item);
    if (onIndexClicked)
        onIndexClicked(index);
}

void CostEntryRow::BindEntry(std::function<void(const Entry&)> callback, std::int32_t rowIndex) {
    onEntryClicked = std::move(callback);
    index = rowIndex;
    Refresh();
}

void CostEntryRow::BindItem(std::function<void(const Item&)> callback, std::int32_t rowIndex) {
    onItemClicked = std::move(callback);
    index = rowIndex;
    if (!parts)
        return;
    parts->ShowName();
    // A rebound row reports each click once: the listener of an earlier bind goes.
    if (parts->button)
        parts->button->onClick.RemoveAllListeners();
    if (parts->button)
        parts->button->onClick.AddListener([self = eng::Ref<CostEntryRow>(this)] {
            if (self)
                self->ClickItem();
        });
}

// Leaves the listener and the shown data alone, so a row bound with BindItem still reports its
// clicks through ClickItem, not through this callback.
void CostEntryRow::SetEntryCallback(std::function<void(const Entry&)> callback, std::int32_t rowIndex) {
    onEntryClicked = std::move(callback);
    index = rowIndex;
}

void CostEntryRow::SetItemCallback(std::function<void(const Item&)> callback, std::int32_t rowIndex) {
    onItemClicked = std::move(callback);
    index = rowIndex;
}

void CostEntryRow::Refresh() {
    if (!parts)
        return;
    parts->ShowName();
    // A rebound row reports each click once: the listener of an earlier bind goes.
    if (parts->button)
        parts->button->onClick.RemoveAllListeners();
    if (parts->button)
        parts->button->onClick.AddListener([self = eng::Ref<CostEntryRow>(this)] {
            if (self)
                self->ClickEntry();
        });
}

void CostEntryRow::SetEntry(Entry value, const OwnedCharacter* owner, bool hideCost) {
    entry = std::move(value);
    // A null entry is kept and reported by the next click, while everything on display stays as it
    // was.
    if (entry == nullptr || !parts)
        return;
    parts->SetName(Message(entry->GetSecondNameKey()));
    if (hideCost) {
        parts->ShowCost(false);
    } else {
        parts->ShowCost(true);
        // A missing first record counts as base value 0, which still passes through
        // GetDisplayValue with the owner before it is shown.
        const std::int32_t base =
            entry->GetFirst() != nullptr ? RecordValueSelector::GetValue(entry->GetFirst()) : 0;
        parts->SetCostText(std::to_string(VariantImplSelector::GetDisplayValue(owner, base)));
    }
    const std::int32_t count = entry->GetValue();
    // GetMinimumValue serves here as an exclusive upper bound: if it returned 100, counts 1 to 99
    // would show, while 0, negative counts and 100 or more hide both the number and its caption.
    const bool shown = count > 0 && count < RecordValueRule::GetMinimumValue();
    UiExtensions::SetTextSafe(parts->countNumber.get(), shown ? std::to_string(count) : std::string());
    UiExtensions::SetComponentActive(parts->countNumber.get(), shown);
    UiExtensions::SetComponentActive(parts->countCaption.get(), shown);
}

void CostEntryRow::SetItem(Item value) {
    item = std::move(value);
    if (item == nullptr || !parts)
        return;
    parts->SetName(Message(item->GetNameKey()));
    // Only the cost is hidden here; the count labels rely on the reset in BindItem to be hidden.
    parts->ShowCost(false);
}

// Changes the name alone; entry, item, and the cost and count labels keep their state.
void CostEntryRow::SetEmptyName() {
    if (parts)
        parts->SetName(Message(MessageKeys::At(MessageKeys::EmptyEntryName)));
}

void CostEntryRow::SetLevelGauge(const IdPairRecord* value) {
    if (value == nullptr || !parts)
        return;
    // The record's GetValue, which SetEntry shows as a count, here feeds the level number and the
    // gauge together. A null record leaves both as they were.
    CharacterStatusText::ShowValueAndGauge(value->GetValue(), parts->levelNumber.get(), gauge.get());
}

void CostEntryRow::SetColor(std::uint32_t packedColour) {
    if (parts)
        parts->SetColor(packedColour);
}

void CostEntryRow::ShowCost(bool show) {
    if (parts)
        parts->ShowCost(show);
}

void CostEntryRow::SetVisible(bool show) {
    if (!parts)
        return;
    // With show true but no name label the else branch runs, and HideName then does nothing. Cost
    // and count are not affected either way.
    if (show && parts->nameLabel)
        UiExtensions::SetComponentActive(parts->nameLabel->label.get(), true);
    else
        parts->HideName();
}

void CostEntryRow::SetVisible(bool show, bool withGauge) {
    SetVisible(show);
    // Without withGauge the gauge keeps its present visibility, even when the name is hidden.
    if (withGauge)
        UiExtensions::SetComponentActive(gauge.get(), show);
}

void CostEntryRow::SetInteractable(bool value) {
    if (parts && parts->button)
        parts->button->set_interactable(value);
}

void CostEntryRow::SetMark(bool value) {
    if (parts)
        AnimatorUtil::SetBoolSafe(parts->animator.get(), kMarkParameter, value);
    // Remembered even when there are no parts to animate, so ApplyAnimatorFlags can send it later.
    markFlag = value;
}

void CostEntryRow::SetHighlight(bool value) {
    if (parts)
        AnimatorUtil::SetBoolSafe(parts->animator.get(), kHighlightParameter, value);
    highlightFlag = value;
}

void CostEntryRow::ApplyAnimatorFlags() {
    if (!parts)
        return;
    AnimatorUtil::SetBoolSafe(parts->animator.get(), kMarkParameter, markFlag);
    AnimatorUtil::SetBoolSafe(parts->animator.get(), kHighlightParameter, highlightFlag);
}

eng::GameObject* CostEntryRow::FirstAnchor() const {
    return parts ? parts->firstAnchor.get() : nullptr;
}

eng::GameObject* CostEntryRow::SecondAnchor() const {
    return parts ? parts->secondAnchor.get() : nullptr;
}

eng::GameObject* CostEntryRow::ThirdAnchor() const {
    return parts ? parts->thirdAnchor.get() : nullptr;
}

eng::GameObject* CostEntryRow::Badge() const {
    return parts ? parts->badge.get() : nullptr;
}

}  // namespace game
