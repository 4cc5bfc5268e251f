/*
 * Puts the screen's parts into a blank state and then reveals the fixed ones. Reset hides or
 * clears the rows and labels before it writes the captions; ShowAll runs Reset first and then
 * turns the condition display and the labels back on. Tab rows stay hidden afterwards, and the
 * scroll list, caption line, cursor parents and cursor link are not touched here.
 */
#include "game/menu/party/CharacterPanelView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/party/CaptionedTabRow.h"
#include "game/menu/party/TabRow.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// Holds each of the thirteen numbers once; a number left out would keep its old text and colour.
constexpr std::array<std::int32_t, CharacterPanelView::kLabelCount> kResetOrder{1, 2, 3,  4,  5,  8, 9,
                                                                                6, 7, 10, 11, 12, 13};
constexpr std::array<std::int32_t, 12> kShownOrder{1, 8, 9, 2, 3, 4, 6, 7, 10, 11, 12, 13};

// Decides the colour only: labels 5, 7 and 12 also get fixed texts below but stay in the normal
// text colour.
bool IsCaption(std::int32_t number) {
    return number == 3 || number == 6 || number == 8 || number == 11 || number == 13;
}

void SetCaption(eng::Text* label, std::int32_t place) {
    UiExtensions::SetTextSafe(label, FixedText::Get(place));
}
}  // namespace

eng::Text* CharacterPanelView::Label(std::int32_t number) const {
    if (number < 1 || number > static_cast<std::int32_t>(kLabelCount))
        return nullptr;
    // Numbers start at 1 and the array at 0, so label 13 is labels[12]; 0 and 14 were turned away
    // above.
    return labels[static_cast<std::size_t>(number - 1)].get();
}

void CharacterPanelView::Reset() {
    if (ConditionDisplay* display = conditionTarget.get())
        display->Hide();
    for (const eng::Ref<TabRow>& row : tabRows)
        if (TabRow* tab = row.get())
            UiExtensions::SetObjectActive(tab->gameObject(), false);
    for (const eng::Ref<CaptionedTabRow>& row : itemRows)
        if (CaptionedTabRow* item = row.get())
            item->Reset();
    for (const std::int32_t number : kResetOrder)
        UiViewUtil::ResetLabel(
            Label(number),
            UiColorTable::Get(IsCaption(number) ? UiColorTable::kCaption : UiColorTable::kNormalText));
    // Captions go in only after the loop above, since resetting a label empties it.
    SetCaption(Label(8), MessageKeys::SlotValueCaption);
    SetCaption(Label(3), MessageKeys::SlotValueCaption);
    SetCaption(Label(7), kLabel7Place);
    SetCaption(Label(6), kLabel6Place);
    SetCaption(Label(5), MessageKeys::CompareExtra);
    if (LabeledButton* part = button.get())
        SetCaption(part->label.get(), MessageKeys::GuideDecide);
    SetCaption(Label(11), MessageKeys::CommandFrameCaption);
    SetCaption(Label(13), MessageKeys::CommandFrameCaption);
    UiExtensions::SetTextSafe(Label(12), FixedText::Get(kLabel12Place));
}

void CharacterPanelView::ShowAll() {
    Reset();
    if (ConditionDisplay* display = conditionTarget.get())
        UiExtensions::SetObjectActive(display->gameObject(), true);
    for (const std::int32_t number : kShownOrder)
        UiViewUtil::Show(Label(number));
}

}  // namespace game
