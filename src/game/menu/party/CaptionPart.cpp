/*
 * Switches the pieces of a caption through shared helpers, handing them the raw pointer of each
 * reference. The methods are const because they change the referenced objects and not the
 * references held here. Show empties the text, so a caption's wording has to be set after it.
 */
#include "game/menu/party/CaptionPart.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/SharedUiBody.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void CaptionPart::Show() const {
    // The reset comes first because it also hides the label; run after ShowText, it would undo it.
    UiViewUtil::ResetLabel(text.get(), UiColorTable::Get(UiColorTable::kNormalText));
    ShowText();
    ShowGraphic();
}

void CaptionPart::Hide() const {
    // Hide also switches off the extra marker, which Show does not bring back: that takes
    // SetExtraVisible. The button is left alone by both.
    SharedUiBody::SetActiveThirdField(graphic.get(), false);
    UiViewUtil::ResetLabel(text.get(), UiColorTable::Get(UiColorTable::kNormalText));
    SharedUiBody::SetObjectActiveOfField(extra.get(), false);
}

void CaptionPart::SetText(const std::string& value) const {
    SharedUiBody::SetTextOfField(text.get(), value);
}

void CaptionPart::SetGraphicColor(std::uint32_t packed) const {
    SharedUiBody::SetColorOfField(graphic.get(), packed);
}

void CaptionPart::SetTextColor(std::uint32_t packed) const {
    SharedUiBody::SetColorOfField(text.get(), packed);
}

void CaptionPart::SetExtraVisible(bool visible) const {
    SharedUiBody::SetObjectActiveOfField(extra.get(), visible);
}

void CaptionPart::ShowText() const {
    SharedUiBody::ShowField(text.get());
}

void CaptionPart::ShowGraphic() const {
    SharedUiBody::ShowField(graphic.get());
}

}  // namespace game
