/*
 * Puts the option list's optional widgets into their empty look and switches the description panel
 * and the cost pair on request. Setup runs Reset first and then shows the description, while the
 * cost stays hidden until SetCostVisible turns it on.
 */
#include "game/menu/party/KindListView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void KindListView::Reset() {
    UiViewUtil::ResetLabel(description.get(), UiColorTable::Get(UiColorTable::kNormalText));
    if (upArrow)
        UiViewUtil::HideObject(upArrow->gameObject());
    if (downArrow)
        UiViewUtil::HideObject(downArrow->gameObject());
    // The caption gets its colour and text here while still hidden, because SetCostText later
    // changes the cost beside it and leaves the caption alone.
    if (eng::Text* caption = costCaption.get()) {
        caption->set_color(UiColorTable::GetColor(UiColorTable::kCaption));
        caption->set_text(FixedText::Get(MessageKeys::EntryListValue));
    }
    if (eng::Text* cost = costText.get()) {
        cost->set_color(UiColorTable::GetColor(UiColorTable::kNormalText));
        cost->set_text("");
    }
    SetCostVisible(false);
}

void KindListView::Setup() {
    Reset();
    if (description)
        UiViewUtil::ShowObject(description->gameObject());
}

void KindListView::SetDescriptionPanelVisible(bool visible) {
    UiExtensions::SetObjectActive(descriptionPanel.get(), visible);
}

void KindListView::SetCostText(const std::string& text) {
    if (costText)
        costText->set_text(text);
}

// The two labels are tested separately, so a prefab with one of them still switches that one.
void KindListView::SetCostVisible(bool visible) {
    if (costCaption)
        UiExtensions::SetObjectActive(costCaption->gameObject(), visible);
    if (costText)
        UiExtensions::SetObjectActive(costText->gameObject(), visible);
}

}  // namespace game
