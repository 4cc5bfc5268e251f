/*
 * Switches a block of optional labels between hidden and emptied, and shown with captions and
 * placeholder texts. Reset gives the state the other methods build on: ShowEmpty runs it first,
 * then turns on the labels it needs, fills the fixed texts and shows the root. Texts come from the
 * message table by place, while colours are set only when a label is cleared.
 */
#include "game/menu/owned/MemberStatusBlock.h"

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"

namespace game::owned {

namespace {
// Without a message table the text is empty, so the labels stay blank.
std::string TextOf(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}
void Clear(eng::Text* label, std::int32_t colourEntry) {
    if (label == nullptr)
        return;
    UiExtensions::SetComponentActive(label, false);
    UiExtensions::SetTextSafe(label, "");
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(colourEntry));
}
void Show(eng::Text* label) {
    UiExtensions::SetComponentActive(label, true);
}
}  // namespace

void MemberStatusBlock::Reset() {
    UiExtensions::SetObjectActive(root.get(), false);
    for (eng::Text* label : {nameLabel.get(), firstA.get(), firstB.get(), firstC.get(), secondA.get(),
                             secondB.get(), secondC.get()})
        Clear(label, UiColorTable::kNormalText);
    Clear(firstCaption.get(), UiColorTable::kCaption);
    Clear(secondCaption.get(), UiColorTable::kCaption);
    ResetValueLists();
    for (const auto& part : extraParts)
        UiExtensions::SetComponentActive(part.get(), false);
}

void MemberStatusBlock::ResetValueLists() {
    for (const auto* list : {&firstValueList, &secondValueList})
        for (const auto& label : *list)
            Clear(label.get(), UiColorTable::kNormalText);
}

// Reset hides the root and it is shown again last, once the labels are ready. The A and B labels
// are shown but stay empty, and extraParts stay hidden.
void MemberStatusBlock::ShowEmpty() {
    Reset();
    for (eng::Text* label : {nameLabel.get(), firstCaption.get(), firstA.get(), firstB.get(), firstC.get()})
        Show(label);
    UiExtensions::SetTextSafe(firstCaption.get(), TextOf(MessageKeys::HpCaption));
    UiExtensions::SetTextSafe(firstC.get(), TextOf(MessageKeys::ValueSeparator));
    for (eng::Text* label : {secondCaption.get(), secondA.get(), secondB.get(), secondC.get()})
        Show(label);
    UiExtensions::SetTextSafe(secondCaption.get(), TextOf(MessageKeys::CostCaption));
    UiExtensions::SetTextSafe(secondC.get(), TextOf(MessageKeys::ValueSeparator));
    ShowValueListDefaults();
    UiExtensions::SetObjectActive(root.get(), true);
}

// Only the second list gets a text here; the first relies on having been emptied by Reset.
void MemberStatusBlock::ShowValueListDefaults() {
    for (const auto& label : firstValueList)
        Show(label.get());
    for (const auto& label : secondValueList) {
        Show(label.get());
        UiExtensions::SetTextSafe(label.get(), TextOf(MessageKeys::ValueSeparator));
    }
}

// Switches visibility alone, so texts and colours are still there when the pair is shown again.
void MemberStatusBlock::ShowSecondPair(bool shown) {
    for (eng::Text* label : {secondCaption.get(), secondA.get(), secondC.get(), secondB.get()})
        UiExtensions::SetComponentActive(label, shown);
}

}  // namespace game::owned
