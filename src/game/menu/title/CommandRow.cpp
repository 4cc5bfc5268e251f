/*
 * Turns a row's command kind into a message place and writes that message into the row's label.
 * Reset clears the look before it writes, because clearing empties the label. Highlighting touches
 * only the colour, and the next Reset replaces that colour again.
 */
#include "game/menu/title/CommandRow.h"

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/title/CommandRowView.h"
#include "game/system/messages/MessageTable.h"

namespace game::title {

namespace {
// The message places of the four commands' texts, by kind.
constexpr std::int32_t kBuyText = 183;
constexpr std::int32_t kSellText = 184;
constexpr std::int32_t kMembersText = 3;
constexpr std::int32_t kLeaveText = 185;
}  // namespace

// The places do not follow the kinds in step: kind 2 gives 184, kind 3 gives 3 and kind 4 gives
// 185, so no offset can replace the switch. The real places are positive, which leaves -1 free to
// mean "no command".
std::int32_t CommandRow::TextPlaceOf(std::int32_t kind) {
    switch (kind) {
        case kBuy:
            return kBuyText;
        case kSell:
            return kSellText;
        case kMembers:
            return kMembersText;
        case kLeave:
            return kLeaveText;
        default:
            return -1;
    }
}

void CommandRow::Reset() {
    if (CommandRowView* look = view.get())
        look->ClearAndShow();
    ShowCommandText();
}

void CommandRow::ShowCommandText() {
    CommandRowView* look = view.get();
    const std::int32_t place = TextPlaceOf(kind);
    if (look == nullptr)
        return;
    if (place < 0) {
        // A kind outside 1 to 4, such as the default 0, empties the label.
        UiExtensions::SetTextSafe(look->label.get(), "");
        return;
    }
    const std::string text = MessageTable::HasInstance()
                                 ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                 : std::string();
    // An empty message is not written, so the label keeps what it had; after Reset that is
    // nothing.
    if (!text.empty())
        UiExtensions::SetTextSafe(look->label.get(), text);
}

void CommandRow::SetHighlighted(bool on) {
    if (CommandRowView* look = view.get())
        UiExtensions::SetColorSafe(look->label.get(), UiColorTable::GetColor(on ? UiColorTable::kHighlight
                                                                                : UiColorTable::kNormalText));
}

}  // namespace game::title
