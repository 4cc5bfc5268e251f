/*
 * Resets and fills two captions through a pair of static steps that other screens can use on their
 * own labels. Setup clears before showing because only ClearCaption sets the colour; ShowTexts
 * alone keeps whatever colour the labels have.
 */
#include "game/ui/widgets/MapScreenHeader.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"

namespace game {

void MapScreenHeader::ClearCaption(eng::Text* label) {
    if (!eng::Alive(label))
        return;
    // Hiding comes first, so the label is not on show while its colour and text change.
    UiExtensions::SetObjectActive(label->gameObject(), false);
    UiExtensions::SetGraphicColorSafe(label, UiColorTable::GetColor(UiColorTable::kCaption));
    UiExtensions::SetTextSafe(label, "");
}

void MapScreenHeader::ShowCaption(eng::Text* label, std::int32_t place) {
    if (!eng::Alive(label))
        return;
    UiExtensions::SetObjectActive(label->gameObject(), true);
    // Without a message table the caption is still shown, but empty.
    UiExtensions::SetTextSafe(label, MessageTable::HasInstance()
                                         ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                         : "");
}

void MapScreenHeader::Setup() {
    Clear();
    ShowTexts();
}

void MapScreenHeader::Clear() {
    ClearCaption(firstLabel.get());
    ClearCaption(secondLabel.get());
}

void MapScreenHeader::ShowTexts() {
    ShowCaption(firstLabel.get(), MessageKeys::MapPointLabelA);
    ShowCaption(secondLabel.get(), MessageKeys::MapPointLabelB);
}

}  // namespace game
