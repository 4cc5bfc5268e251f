/*
 * Looks up a message by key and writes it, stripped of tags, to the caption label.
 */
#include "game/ui/managers/KeyedCaption.h"

#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"

namespace game {

void KeyedCaption::Reset() {
    if (label)
        label->ClearAndShow();
}

void KeyedCaption::SetTextByKey(const std::string& key, eng::TextAnchor anchor) {
    // Without a message table the old text and alignment both stay.
    if (!label || !MessageTable::HasInstance())
        return;
    label->SetText(TextMarkup::StripTags(MessageTable::Instance()->Get(key, true)));
    label->SetAlignment(anchor);
}

}  // namespace game
