/*
 * Passes the cost, caption and guide text fields of the use target panel to shared text helpers,
 * which do the drawing work.
 */
#include "game/menu/party/UseTargetPanelView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/SharedUiBody.h"
#include "game/core/UiColorTable.h"
#include "game/menu/party/StatusBlockText.h"
#include "game/system/messages/FixedText.h"

namespace game {

void UseTargetPanelView::Reset() {
    StatusBlockText::Clear(costCaption.get(), UiColorTable::kCaption);
    StatusBlockText::Clear(costText.get(), UiColorTable::kNormalText);
}

void UseTargetPanelView::Show() {
    StatusBlockText::ShowCaption(costCaption.get(), MessageKeys::EntryListValue);
    SharedUiBody::ShowField(costText.get());
}

// The order matters: Reset hides both cost texts and Show brings them back, so the other way round
// they would end up hidden and the caption empty.
void UseTargetPanelView::ResetAndShow() {
    Reset();
    Show();
}

void UseTargetPanelView::SetAllCaption() {
    SharedUiBody::SetTextOfField(allCaption.get(), FixedText::Get(kAllCaptionPlace));
}

void UseTargetPanelView::SetCostText(const std::string& text) {
    SharedUiBody::SetTextOfField(costText.get(), text);
}

void UseTargetPanelView::SetGuideText(const std::string& text) {
    SharedUiBody::SetTextOfField(guideText.get(), text);
}

}  // namespace game
