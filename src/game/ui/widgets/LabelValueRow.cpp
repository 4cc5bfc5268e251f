#include "game/ui/widgets/LabelValueRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void LabelValueRow::Set(const std::string& name, std::int32_t number) {
    UiViewUtil::SetText(nameLabel.get(), name);
    UiViewUtil::SetNumber(valueLabel.get(), number);
}

void LabelValueRow::SetMarkVisible(bool shown) {
    if (eng::GameObject* part = mark.get())
        part->SetActive(shown);
}

void LabelValueRow::SetVisible(bool shown) {
    if (eng::GameObject* part = secondPart.get())
        part->SetActive(shown);
}

void LabelValueRow::SetSecondValue(std::int32_t number) {
    if (secondPart)
        UiViewUtil::SetNumber(secondValue.get(), number);
}

void LabelValueRow::ShowDefault() {
    eng::GameObject* part = secondPart.get();
    if (part == nullptr)
        return;
    UiViewUtil::ResetLabel(secondSeparator.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiViewUtil::ResetLabel(secondValue.get(), UiColorTable::Get(UiColorTable::kNormalText));
    part->SetActive(true);
    UiViewUtil::Show(secondSeparator.get());
    UiViewUtil::Show(secondValue.get());
    UiViewUtil::SetText(secondSeparator.get(), kSecondSeparator);
    UiViewUtil::SetTextByKey(secondValue.get(), MessageKeys::At(MessageKeys::EquipLinkedUnit));
}

}  // namespace game
