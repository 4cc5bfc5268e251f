/*
 * Drives two text labels through helpers that are handed the raw pointer, null included, so
 * neither label depends on the other being set. Packed colours are unpacked here on their way to a
 * label.
 */
#include "game/menu/title/LabelPair.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::title {

void LabelPair::Reset() {
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    UiViewUtil::ResetLabel(first.get(), normal);
    UiViewUtil::ResetLabel(second.get(), normal);
}

// Showing has to come second because Reset leaves both labels hidden; the pair ends up visible but
// empty until the text setters run.
void LabelPair::ResetAndShow() {
    Reset();
    ShowBoth();
}

void LabelPair::ShowBoth() {
    UiExtensions::SetComponentActive(first.get(), true);
    UiExtensions::SetComponentActive(second.get(), true);
}

void LabelPair::SetFirstText(const std::string& text) {
    UiExtensions::SetTextSafe(first.get(), text);
}

void LabelPair::SetSecondText(const std::string& text) {
    UiExtensions::SetTextSafe(second.get(), text);
}

void LabelPair::SetFirstColor(std::uint32_t packedColour) {
    UiExtensions::SetColorSafe(first.get(), UiColorTable::Unpack(packedColour));
}

void LabelPair::SetSecondColor(std::uint32_t packedColour) {
    UiExtensions::SetColorSafe(second.get(), UiColorTable::Unpack(packedColour));
}

}  // namespace game::title
