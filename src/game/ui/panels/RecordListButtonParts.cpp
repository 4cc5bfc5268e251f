/*
 * Applies the visible state of a record list button: background, name text and name colour. Each
 * change goes through the UiExtensions helpers with the raw pointer of the part, and Reset builds
 * on Clear to reach a blank but visible button.
 */
#include "game/ui/panels/RecordListButtonParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

void RecordListButtonParts::Reset() {
    // Clear has to come first, since it hides both parts; run after the two show calls it would
    // leave the button invisible.
    Clear();
    ShowBackground();
    ShowName();
}

void RecordListButtonParts::Clear() {
    UiExtensions::SetObjectActive(background.get(), false);
    UiExtensions::SetComponentActive(nameLabel.get(), false);
    UiExtensions::SetTextSafe(nameLabel.get(), "");
    UiExtensions::SetColorSafe(nameLabel.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

void RecordListButtonParts::SetName(const std::string& text) {
    UiExtensions::SetTextSafe(nameLabel.get(), text);
}

void RecordListButtonParts::SetColor(std::uint32_t packedColour) {
    UiExtensions::SetColorSafe(nameLabel.get(), UiColorTable::Unpack(packedColour));
}

void RecordListButtonParts::ShowBackground() {
    UiExtensions::SetObjectActive(background.get(), true);
}

void RecordListButtonParts::ShowName() {
    UiExtensions::SetComponentActive(nameLabel.get(), true);
}

}  // namespace game
