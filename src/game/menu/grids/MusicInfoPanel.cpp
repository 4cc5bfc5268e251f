/*
 * Writes the two captions from the message table and switches the decorations and indicators on or
 * off. Show puts the panel into its stopped state, after which SetPlaying swaps the indicators,
 * asking for one on and the other off.
 */
#include "game/menu/grids/MusicInfoPanel.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"

namespace game::grids {

namespace {

constexpr std::int32_t kFirstCaptionKey = 158;
constexpr std::int32_t kSecondCaptionKey = 493;

std::string PanelMessage(std::int32_t key) {
    // Without a message table the caption is set to empty text, not to the key.
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(key)) : std::string();
}

}  // namespace

void MusicInfoPanel::Show() {
    SetPartsVisible(true);
    UiExtensions::SetTextSafe(firstCaption.get(), PanelMessage(kFirstCaptionKey));
    UiExtensions::SetTextSafe(secondCaption.get(), PanelMessage(kSecondCaptionKey));
    SetPlaying(false);
}

void MusicInfoPanel::SetPlaying(bool playing) {
    UiExtensions::SetObjectActive(stopIndicator.get(), !playing);
    UiExtensions::SetObjectActive(playIndicator.get(), playing);
}

void MusicInfoPanel::SetPartsVisible(bool visible) {
    for (const eng::Ref<eng::GameObject>& part : parts)
        UiExtensions::SetObjectActive(part.get(), visible);
}

}  // namespace game::grids
