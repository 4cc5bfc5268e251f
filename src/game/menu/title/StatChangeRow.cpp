/*
 * Draws one before-and-after parameter line. The row adds its parameterType and passes calls to
 * its view, which does the label work; a row without a view ignores them. ShowValues and ApplyMode
 * both set the visibility of the new value and the indicator, so the later call decides: values
 * set after the mode hide both again when nothing rose.
 */
#include "game/menu/title/StatChangeRow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/title/ResultTexts.h"
#include "game/state/owned/ParamRules.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::title {

namespace {
constexpr float kRiseDegrees = 45.0f;
}  // namespace

// The mark and the extra labels get their texts while hidden, so ApplyMode later only has to
// switch visibility.
void StatChangeRowView::Reset() {
    for (eng::Text* label : {nameLabel.get(), markLabel.get(), oldValueLabel.get(), newValueLabel.get(),
                             extraLabel1.get(), extraLabel2.get()})
        SetShown(label, false);
    SetShown(riseIndicator.get(), false);
    ResetText(nameLabel.get(), UiColorTable::kCaption);
    ResetText(markLabel.get(), UiColorTable::kCaption);
    UiExtensions::SetTextSafe(markLabel.get(), PlaceText(MessageKeys::CompareMark));
    ResetText(oldValueLabel.get(), UiColorTable::kNormalText);
    ResetText(newValueLabel.get(), UiColorTable::kNormalText);
    ResetText(extraLabel1.get(), UiColorTable::kNormalText);
    UiExtensions::SetTextSafe(extraLabel1.get(), PlaceText(MessageKeys::CompareExtra));
    ResetText(extraLabel2.get(), UiColorTable::kIncrease);
    UiExtensions::SetTextSafe(extraLabel2.get(), PlaceText(MessageKeys::CompareExtra));
}

// The mark, the indicator and the extra labels stay hidden until ApplyMode or ShowValues turns
// them on.
void StatChangeRowView::ResetAndShow() {
    Reset();
    for (eng::Text* label : {oldValueLabel.get(), newValueLabel.get(), nameLabel.get()})
        SetShown(label, true);
}

void StatChangeRowView::SetIndicator(std::int32_t colourEntry, float degrees, bool visible) {
    eng::Graphic* indicator = riseIndicator.get();
    if (!eng::Alive(indicator))
        return;
    UiExtensions::SetColorSafe(indicator, UiColorTable::GetColor(colourEntry));
    // Sets an absolute angle, so repeated calls do not add up.
    indicator->transform()->SetLocalRotation(eng::Quaternion::Euler(0.0f, 0.0f, degrees));
    SetShown(indicator, visible);
}

void StatChangeRow::SetName(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->nameLabel.get(), text);
}

// Goes to ResetAndShow, not to the view's own Reset, so the name and both value labels are left
// visible.
void StatChangeRow::Reset() {
    if (view)
        view->ResetAndShow();
}

void StatChangeRowView::ShowValues(std::int32_t parameterType, std::int32_t oldValue, std::int32_t newValue) {
    UiViewUtil::SetTextByKey(nameLabel.get(), ParamRules::GetNameKey(parameterType));
    UiExtensions::SetTextSafe(oldValueLabel.get(), std::to_string(oldValue));
    UiExtensions::SetTextSafe(newValueLabel.get(), std::to_string(newValue));
    // From 10 to 12 is a rise: increase colour, 45 degrees, new value and indicator shown. From 12
    // to 12 or 12 to 9 is not: normal colour, 0 degrees, both hidden, though the new value's text
    // is still written.
    const bool rose = oldValue < newValue;
    const std::int32_t colour = rose ? UiColorTable::kIncrease : UiColorTable::kNormalText;
    SetIndicator(colour, rose ? kRiseDegrees : 0.0f, rose);
    UiExtensions::SetColorSafe(newValueLabel.get(), UiColorTable::GetColor(colour));
    SetShown(newValueLabel.get(), rose);
}

void StatChangeRowView::ApplyMode(bool showValues, bool emphasise) {
    SetShown(oldValueLabel.get(), showValues);
    SetShown(newValueLabel.get(), showValues);
    SetShown(riseIndicator.get(), showValues);
    SetShown(markLabel.get(), showValues);
    SetShown(extraLabel1.get(), !showValues);
    // emphasise counts only together with showValues: (false, true) shows the first extra label
    // alone, exactly as (false, false) does.
    SetShown(extraLabel2.get(), showValues && emphasise);
    UiExtensions::SetColorSafe(nameLabel.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

void StatChangeRowView::HideValues() {
    UiExtensions::SetColorSafe(nameLabel.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    // The casts give the list a single element type, since the indicator is a Graphic and the
    // others are Texts. Texts are kept, so a later ApplyMode can show the old ones again.
    for (eng::Component* part :
         {static_cast<eng::Component*>(oldValueLabel.get()),
          static_cast<eng::Component*>(newValueLabel.get()),
          static_cast<eng::Component*>(riseIndicator.get()), static_cast<eng::Component*>(markLabel.get()),
          static_cast<eng::Component*>(extraLabel1.get()), static_cast<eng::Component*>(extraLabel2.get())})
        SetShown(part, false);
}

void StatChangeRow::SetValues(std::int32_t oldValue, std::int32_t newValue) {
    if (view)
        view->ShowValues(parameterType, oldValue, newValue);
}

void StatChangeRow::SetMode(bool showValues, bool emphasise) {
    if (view)
        view->ApplyMode(showValues, emphasise);
}

void StatChangeRow::Clear() {
    if (view)
        view->HideValues();
}

// Switches the row's own object, so it needs no view.
void StatChangeRow::Show() {
    UiExtensions::SetObjectActive(gameObject(), true);
}

}  // namespace game::title
