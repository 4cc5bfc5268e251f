/*
 * Switches one row between a single, a pair and a triple layout, and within each between the value
 * and a placeholder. A layout method sets the active state of the parts and records itself in
 * layout_, which SetValue reads later to restore or hide the right ones. Choose the layout before
 * setting a value. SetValue writes its text to the single and the pair part alike, so a revealed
 * value survives a later change of layout.
 */
#include "game/ui/panels/ParameterRowView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {

void ShowPart(eng::Component* part, bool shown) {
    UiExtensions::SetComponentActive(part, shown);
}

void ShowPartObject(eng::GameObject* part, bool shown) {
    UiExtensions::SetObjectActive(part, shown);
}

eng::Text* RowText(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child->AddComponent<eng::Text>();
}

eng::GameObject* RowChild(eng::GameObject* parent, const char* name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

}  // namespace

ParameterRowView* ParameterRowView::Build(eng::GameObject* root) {
    auto* row = root->AddComponent<ParameterRowView>();
    row->label = RowText(root, "Label");
    eng::GameObject* single = RowChild(root, "Single");
    eng::GameObject* pair = RowChild(root, "Pair");
    // The fields hold components, so each layout object is kept through its transform; switching
    // that component's object hides or shows everything under it.
    row->singleLayout = single->transform();
    row->pairLayout = pair->transform();
    row->valueText = RowText(single, "Value");
    row->placeholderText = RowText(single, "Placeholder");
    row->pairValueText = RowText(pair, "Value");
    row->separatorText = RowText(pair, "Separator");
    row->secondValueText = RowText(pair, "SecondValue");
    row->subLabel = RowText(pair, "SubLabel");
    row->pairPlaceholderText = RowText(pair, "Placeholder");
    row->extraPartA = RowChild(pair, "ExtraA");
    row->extraPartB = RowChild(pair, "ExtraB");
    // Runs last because missing parts are skipped silently: called earlier, it would leave the
    // parts not yet assigned in the state they were created in.
    row->SetSingleLayout();
    return row;
}

void ParameterRowView::SetSingleLayout() {
    ShowPart(singleLayout.get(), true);
    ShowPart(pairLayout.get(), false);
    ShowPart(valueText.get(), true);
    ShowPart(placeholderText.get(), false);
    layout_ = kSingle;
}

void ParameterRowView::SetPairLayout() {
    ShowPart(singleLayout.get(), false);
    ShowPart(pairLayout.get(), true);
    // The pair and triple layouts share one parent object, so parts that a previous triple layout
    // switched on have to be switched off here one by one.
    ShowPart(secondValueText.get(), false);
    ShowPart(subLabel.get(), false);
    ShowPartObject(extraPartA.get(), false);
    ShowPartObject(extraPartB.get(), false);
    ShowSeparatorA();
    ShowPairValue();
    ShowPart(pairPlaceholderText.get(), false);
    layout_ = kPair;
}

void ParameterRowView::SetTripleLayout() {
    ShowPart(singleLayout.get(), false);
    ShowPart(pairLayout.get(), true);
    ShowSecondValue();
    ShowSubLabel();
    ShowPairValue();
    ShowPartObject(extraPartA.get(), true);
    ShowPartObject(extraPartB.get(), true);
    ShowSeparatorB();
    ShowPart(pairPlaceholderText.get(), false);
    layout_ = kTriple;
}

// For example, in the pair layout a call with "120" and revealed set runs SetPairLayout, which
// shows pairValueText and hides its placeholder, and then writes 120 into both value parts. With
// revealed unset the value parts are hidden but keep their old text.
void ParameterRowView::SetValue(const std::string& text, bool revealed) {
    if (revealed) {
        switch (layout_) {
            case kSingle:
                SetSingleLayout();
                break;
            case kPair:
                SetPairLayout();
                break;
            case kTriple:
                SetTripleLayout();
                break;
            default:
                break;
        }
        UiExtensions::SetTextSafe(valueText.get(), text);
        UiExtensions::SetTextSafe(pairValueText.get(), text);
        return;
    }
    // A layout method called after this shows its value part again, with the earlier text in it.
    // To change the layout of a row that must stay hidden, switch first and then call SetValue
    // again.
    ShowPart(valueText.get(), false);
    ShowPart(pairValueText.get(), false);
    if (layout_ == kSingle) {
        ShowPart(placeholderText.get(), true);
    } else if (layout_ == kPair) {
        // The separator is not touched in the pair or triple case, so the placeholder appears
        // together with "/" or ":".
        ShowPart(pairPlaceholderText.get(), true);
    } else if (layout_ == kTriple) {
        ShowPart(pairPlaceholderText.get(), true);
        ShowPartObject(extraPartA.get(), false);
        ShowPartObject(extraPartB.get(), false);
        ShowPart(secondValueText.get(), false);
        ShowPart(subLabel.get(), false);
    }
    UiExtensions::SetTextSafe(placeholderText.get(), text);
    UiExtensions::SetTextSafe(pairPlaceholderText.get(), text);
}

// Writes the text without showing the part. A number set while the row shows its placeholder
// appears with the next revealed SetValue in the triple layout.
void ParameterRowView::SetSecondValue(std::int32_t value) {
    UiExtensions::SetTextSafe(secondValueText.get(), std::to_string(value));
}

// The text is looked up again on each call, and so with every revealed SetValue in the triple
// layout, which replaces any other text put into the sub-label.
void ParameterRowView::ShowSubLabel() {
    UiViewUtil::SetTextByKey(subLabel.get(), MessageKeys::At(MessageKeys::EquipLinkedUnit));
    ShowPart(subLabel.get(), true);
}

void ParameterRowView::ShowSecondValue() {
    ShowPart(secondValueText.get(), true);
}

void ParameterRowView::ShowPairValue() {
    ShowPart(pairValueText.get(), true);
}

// Both separators go into the same label, so the character is rewritten on each switch; otherwise
// a row going from triple to pair would keep its ":".
void ParameterRowView::ShowSeparatorA() {
    UiExtensions::SetTextSafe(separatorText.get(), kSeparatorA);
    ShowPart(separatorText.get(), true);
}

void ParameterRowView::ShowSeparatorB() {
    UiExtensions::SetTextSafe(separatorText.get(), kSeparatorB);
    ShowPart(separatorText.get(), true);
}

}  // namespace game
