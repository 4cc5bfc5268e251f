/*
 * Resets and fills eight labels through arrays that put the separate fields in a fixed order, so
 * captions[i] is field i + 1 in both methods. Reset hides, empties and colours the labels, and
 * Fill shows them and sets their texts. ResetAndFill depends on that order, as the reverse would
 * leave them hidden and empty.
 */
#include "game/ui/managers/CaptionPanel.h"

#include <array>

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {
void HideAndEmpty(eng::Text* caption) {
    UiExtensions::SetComponentActive(caption, false);
    UiExtensions::SetTextSafe(caption, "");
}
}  // namespace

void CaptionPanel::Reset() {
    const std::array<eng::Text*, 8> captions{caption1.get(), caption2.get(), caption3.get(), caption4.get(),
                                             caption5.get(), caption6.get(), caption7.get(), caption8.get()};
    HideAndEmpty(captions[0]);
    // Each pass colours the label before the one it hides: i = 1 colours captions[0] and hides
    // captions[1], and i = 7 colours captions[6] and hides captions[7]. The last label's colour is
    // left for the line after the loop.
    for (std::size_t i = 1; i < captions.size(); ++i) {
        UiExtensions::SetColorSafe(captions[i - 1], UiColorTable::GetColor(UiColorTable::kCaption));
        HideAndEmpty(captions[i]);
    }
    UiExtensions::SetColorSafe(captions[7], UiColorTable::GetColor(UiColorTable::kNormalText));
}

void CaptionPanel::Fill() {
    const std::array<eng::Text*, 8> captions{caption1.get(), caption2.get(), caption3.get(), caption4.get(),
                                             caption5.get(), caption6.get(), caption7.get(), caption8.get()};
    for (eng::Text* caption : captions)
        UiExtensions::SetComponentActive(caption, true);
    // The labels are already active here, so without a message table they show whatever text they
    // held.
    if (!MessageTable::HasInstance())
        return;
    const MessageTable& messages = *MessageTable::Instance();
    // The order must match captions, since keys[i] is paired with captions[i]; the seventh entry
    // keeps the last key in line with the eighth label.
    const std::array<std::string, 8> keys{MessageKeys::At(MessageKeys::SortByReading),
                                          MessageKeys::At(MessageKeys::CaptionPanelSecond),
                                          MessageKeys::At(MessageKeys::CaptionPanelThird),
                                          MessageKeys::At(MessageKeys::CaptionPanelFourth),
                                          MessageKeys::At(MessageKeys::SlotValueCaption),
                                          MessageKeys::At(MessageKeys::CostCaption),
                                          std::string(),
                                          MessageKeys::At(MessageKeys::CaptionPanelLast)};
    for (std::size_t i = 0; i < captions.size(); ++i)
        UiExtensions::SetTextSafe(captions[i], messages.Get(keys[i], true));
}

void CaptionPanel::ResetAndFill() {
    Reset();
    Fill();
}

}  // namespace game
