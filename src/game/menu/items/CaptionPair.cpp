/*
 * Hands each label to MapScreenHeader's static caption steps, the first with key A and the second
 * with key B.
 */
#include "game/menu/items/CaptionPair.h"

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/ui/widgets/MapScreenHeader.h"

namespace game::items {

void CaptionPair::Clear() {
    MapScreenHeader::ClearCaption(firstCaption.get());
    MapScreenHeader::ClearCaption(secondCaption.get());
}

void CaptionPair::Show() {
    MapScreenHeader::ShowCaption(firstCaption.get(), MessageKeys::MapPointLabelA);
    MapScreenHeader::ShowCaption(secondCaption.get(), MessageKeys::MapPointLabelB);
}

void CaptionPair::Reset() {
    // Clearing first removes leftover text and colour.
    Clear();
    Show();
}

}  // namespace game::items
