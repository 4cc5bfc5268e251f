/*
 * Writes a row's name and number and, where the holder exists, the second number. ShowDefault sets
 * the starting look, and the other methods then change single parts of it. Because ShowDefault
 * resets the labels those methods write to, it has to run before them.
 */
#include "game/ui/widgets/LabelValueRow.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void LabelValueRow::Set(const std::string& name, std::int32_t number) {
    UiViewUtil::SetText(nameLabel.get(), name);
    UiViewUtil::SetNumber(valueLabel.get(), number);
}

void LabelValueRow::SetMarkVisible(bool shown) {
    UiExtensions::SetComponentActive(markLabel.get(), shown);
}

void LabelValueRow::SetVisible(bool shown) {
    // The holder is not touched here; ShowDefault is what activates it.
    UiExtensions::SetComponentActive(arrowLabel.get(), shown);
    UiExtensions::SetComponentActive(secondValue.get(), shown);
}

void LabelValueRow::SetSecondValue(std::int32_t number) {
    if (secondPart)
        UiViewUtil::SetNumber(secondValue.get(), number);
}

void LabelValueRow::ShowDefault() {
    eng::GameObject* part = secondPart.get();
    if (part == nullptr)
        return;
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    // The reset hides every label; the arrow stays so until the panel knows whether the kind pairs.
    UiViewUtil::ResetLabel(nameLabel.get(), UiColorTable::Get(UiColorTable::kCaption));
    for (eng::Text* label : {arrowLabel.get(), secondValue.get(), valueLabel.get(), markLabel.get()})
        UiViewUtil::ResetLabel(label, normal);
    // Showing comes after the resets, which hide the labels; in the other order the row would end
    // up hidden.
    part->SetActive(true);
    UiViewUtil::Show(nameLabel.get());
    UiViewUtil::Show(valueLabel.get());
    UiViewUtil::SetText(markLabel.get(), kMark);
    UiViewUtil::Show(markLabel.get());
    UiViewUtil::SetTextByKey(arrowLabel.get(), MessageKeys::At(MessageKeys::EquipLinkedUnit));
    UiViewUtil::Show(secondValue.get());
}

}  // namespace game
