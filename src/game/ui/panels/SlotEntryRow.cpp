/*
 * Builds a list row and fills it from an entry record. SetEntry writes the name, the value and the
 * count in one pass, so a row can be refilled with another entry without being rebuilt. A null
 * entry is accepted and counts as 0.
 */
#include "game/ui/panels/SlotEntryRow.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/RecordValueRule.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/system/config/VariantImplSelector.h"
#include "game/ui/panels/EntryRowText.h"

namespace game {

void SlotEntryRow::Build(eng::GameObject* root) {
    auto* row = root->AddComponent<SlotEntryRow>();
    BuildShared(row, root);
    row->valueCaption = Child(root, "ValueCaption")->AddComponent<eng::Text>();
    row->valueText = Child(root, "Value")->AddComponent<eng::Text>();
    row->countText = Child(root, "Count")->AddComponent<eng::Text>();
    row->countMark = Child(root, "CountMark");
}

void SlotEntryRow::ShowValueParts(bool on) {
    UiExtensions::SetComponentActive(valueCaption.get(), on);
    UiExtensions::SetComponentActive(valueText.get(), on);
}

void SlotEntryRow::SetEntry(std::shared_ptr<IdPairRecord> entry, const OwnedCharacter* character,
                            bool compact) {
    // The parameter is empty after the move, so everything below reads entry_.
    entry_ = std::move(entry);
    EntryRowText::SetName(nameText.get(), entry_.get());
    // Compact leaves the value parts exactly as they were; a row that showed a value before needs
    // ShowValueParts(false) as well.
    if (!compact) {
        ShowValueParts(true);
        const std::int32_t value =
            RecordValueSelector::GetValue(entry_ != nullptr ? entry_->GetFirst() : nullptr);
        UiExtensions::SetTextSafe(valueText.get(),
                                  std::to_string(VariantImplSelector::GetDisplayValue(character, value)));
    }
    const std::int32_t count = entry_ != nullptr ? entry_->GetValue() : 0;
    // With a minimum of 5, a count of 3 shows "3" and the mark, while 0 and 5 hide both.
    const bool inProgress = count > 0 && count < RecordValueRule::GetMinimumValue();
    UiExtensions::SetTextSafe(countText.get(), inProgress ? std::to_string(count) : std::string());
    UiExtensions::SetComponentActive(countText.get(), inProgress);
    UiExtensions::SetObjectActive(countMark.get(), inProgress);
}

// The value's caption and the count mark are not recoloured.
void SlotEntryRow::SetTextColor(std::uint32_t packedColour) {
    const eng::Color colour = UiColorTable::Unpack(packedColour);
    UiExtensions::SetColorSafe(nameText.get(), colour);
    UiExtensions::SetColorSafe(valueText.get(), colour);
    UiExtensions::SetColorSafe(countText.get(), colour);
}

}  // namespace game
