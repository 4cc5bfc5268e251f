/*
 * Shows one entry as a name, two numbers and a complete mark. Reset prepares the fixed captions,
 * and SetData then fills in the parts that depend on the entry. It also keeps a copy of the
 * element, which KindAssignScreen reads back when the row is selected.
 */
#include "game/menu/party/KindEntryRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/CharacterListHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void KindEntryRow::Reset() {
    if (nameLabel) {
        nameLabel->Clear();
        nameLabel->SetColor(UiColorTable::Get(UiColorTable::kNormalText));
    }
    const auto reset = [](const eng::Ref<eng::Text>& label, std::int32_t place) {
        UiViewUtil::ResetLabel(label.get(), UiColorTable::Get(UiColorTable::kNormalText));
        // A negative place leaves the label empty for SetData to fill.
        if (place >= 0)
            UiExtensions::SetTextSafe(label.get(), FixedText::Get(place));
        if (label) {
            UiExtensions::SetComponentActive(label.get(), true);
            UiViewUtil::ShowObject(label->gameObject());
        }
    };
    reset(valueCaption, MessageKeys::ColonMark);
    reset(valueText, -1);
    reset(countCaption, MessageKeys::CountCaption);
    reset(countText, -1);
    reset(extraCaption, MessageKeys::EquipLinkedUnit);
    UiExtensions::SetObjectActive(completeMark.get(), false);
    highlighted_ = false;
}

// A null entry gives an empty name, a progress of 0 and no complete mark, while the count still
// shows the element's value. The highlight is left alone.
void KindEntryRow::SetData(const OwnedCharacter* /*character*/, const EntryWithValue& element) {
    element_ = element;
    const IdPairRecord* entry = element.entry.get();
    TextMarkup::SetTextStripped(nameLabel.get(),
                                entry != nullptr ? FixedText::OfKey(entry->GetSecondNameKey()) : "", false);
    const std::int32_t progress = entry != nullptr ? entry->GetValue() : 0;
    UiExtensions::SetTextSafe(valueText.get(), std::to_string(progress));
    UiExtensions::SetTextSafe(countText.get(), std::to_string(element.value));
    const CharacterListHook* limits = ServiceHub::Instance().Hook<CharacterListHook>();
    // With a limit of 5, a progress of 5 shows the mark and 4 doesn't. Without the hook the limit
    // is 0, so an entry with a progress of 0 is marked too.
    const std::int32_t minimum = limits != nullptr ? limits->LimitValue() : 0;
    UiExtensions::SetObjectActive(completeMark.get(), entry != nullptr && progress >= minimum);
}

void KindEntryRow::SetHighlighted(bool on) {
    highlighted_ = on;
    if (nameLabel)
        nameLabel->SetColor(UiColorTable::Get(on ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

}  // namespace game
