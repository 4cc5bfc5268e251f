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
    indicator->transform()->SetLocalRotation(eng::Quaternion::Euler(0.0f, 0.0f, degrees));
    SetShown(indicator, visible);
}

void StatChangeRow::SetName(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->nameLabel.get(), text);
}

void StatChangeRow::Reset() {
    if (view)
        view->ResetAndShow();
}

void StatChangeRow::SetValues(std::int32_t oldValue, std::int32_t newValue) {
    StatChangeRowView* parts = view.get();
    if (parts == nullptr)
        return;
    UiViewUtil::SetTextByKey(parts->nameLabel.get(), ParamRules::GetNameKey(parameterType));
    UiExtensions::SetTextSafe(parts->oldValueLabel.get(), std::to_string(oldValue));
    UiExtensions::SetTextSafe(parts->newValueLabel.get(), std::to_string(newValue));
    const bool rose = oldValue < newValue;
    const std::int32_t colour = rose ? UiColorTable::kIncrease : UiColorTable::kNormalText;
    parts->SetIndicator(colour, rose ? kRiseDegrees : 0.0f, rose);
    UiExtensions::SetColorSafe(parts->newValueLabel.get(), UiColorTable::GetColor(colour));
    SetShown(parts->newValueLabel.get(), rose);
}

void StatChangeRow::SetMode(bool showValues, bool emphasise) {
    StatChangeRowView* parts = view.get();
    if (parts == nullptr)
        return;
    SetShown(parts->oldValueLabel.get(), showValues);
    SetShown(parts->newValueLabel.get(), showValues);
    SetShown(parts->riseIndicator.get(), showValues);
    SetShown(parts->markLabel.get(), showValues);
    SetShown(parts->extraLabel1.get(), !showValues);
    SetShown(parts->extraLabel2.get(), showValues && emphasise);
    UiExtensions::SetColorSafe(parts->nameLabel.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

void StatChangeRow::Clear() {
    StatChangeRowView* parts = view.get();
    if (parts == nullptr)
        return;
    UiExtensions::SetColorSafe(parts->nameLabel.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    for (eng::Component* part : {static_cast<eng::Component*>(parts->oldValueLabel.get()),
                                 static_cast<eng::Component*>(parts->newValueLabel.get()),
                                 static_cast<eng::Component*>(parts->riseIndicator.get()),
                                 static_cast<eng::Component*>(parts->markLabel.get()),
                                 static_cast<eng::Component*>(parts->extraLabel1.get()),
                                 static_cast<eng::Component*>(parts->extraLabel2.get())})
        SetShown(part, false);
}

void StatChangeRow::Show() {
    UiExtensions::SetObjectActive(gameObject(), true);
}

}  // namespace game::title
