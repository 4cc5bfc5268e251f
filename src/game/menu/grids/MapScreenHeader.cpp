/*
 * Resets the two captions to hidden and empty, then shows them with texts looked up in the message
 * table. Setup is the whole sequence, and the lookup is repeated each time it runs.
 */
#include "game/menu/grids/MapScreenHeader.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

void HeaderClear(eng::Text* label) {
    if (!eng::Alive(label))
        return;
    UiExtensions::SetObjectActive(label->gameObject(), false);
    // HeaderShow leaves the colour alone, so the caption colour comes from this step and Clear has
    // to precede ShowTexts.
    UiExtensions::SetGraphicColorSafe(label, UiColorTable::GetColor(UiColorTable::kCaption));
    UiExtensions::SetTextSafe(label, "");
}

void HeaderShow(eng::Text* label, std::int32_t place) {
    if (!eng::Alive(label))
        return;
    UiExtensions::SetObjectActive(label->gameObject(), true);
    // Without a message table the caption is still switched on, but with an empty text.
    UiExtensions::SetTextSafe(label, MessageTable::HasInstance()
                                         ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                         : "");
}

}  // namespace

void MapScreenHeader::Setup() {
    Clear();
    ShowTexts();
}

void MapScreenHeader::Clear() {
    HeaderClear(firstLabel.get());
    HeaderClear(secondLabel.get());
}

void MapScreenHeader::ShowTexts() {
    HeaderShow(firstLabel.get(), MessageKeys::MapPointLabelA);
    HeaderShow(secondLabel.get(), MessageKeys::MapPointLabelB);
}

}  // namespace game
