/*
 * Gives the option page's labels their colours and fixed captions, shows them, and switches the
 * cost pair. Show is meant for set-up; the controller then fills the labels that were left without
 * a fixed text.
 */
#include "game/menu/party/MemberOptionDetailView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// A negative place means reset only, with no text set; 0 still counts as a real place.
void DetailViewResetLabel(const eng::Ref<eng::Text>& label, std::int32_t colour, std::int32_t place) {
    UiViewUtil::ResetLabel(label.get(), UiColorTable::Get(colour));
    if (place >= 0)
        UiExtensions::SetTextSafe(label.get(), FixedText::Get(place));
}
}  // namespace

// Labels passed -1 get no fixed text, since what they show depends on the option or the member.
void MemberOptionDetailView::Clear() {
    DetailViewResetLabel(nameLabel, UiColorTable::kNormalText, -1);
    DetailViewResetLabel(captionA, UiColorTable::kCaption, kCaptionAPlace);
    DetailViewResetLabel(captionB, UiColorTable::kCaption, kCaptionBPlace);
    DetailViewResetLabel(captionC, UiColorTable::kCaption, kCaptionCPlace);
    DetailViewResetLabel(valueA, UiColorTable::kNormalText, -1);
    DetailViewResetLabel(valueB, UiColorTable::kNormalText, -1);
    DetailViewResetLabel(valueC, UiColorTable::kNormalText, -1);
    DetailViewResetLabel(description, UiColorTable::kNormalText, -1);
    DetailViewResetLabel(actionLabel, UiColorTable::kNormalText, -1);
    DetailViewResetLabel(costCaption, UiColorTable::kCaption, MessageKeys::EntryListValue);
    DetailViewResetLabel(costNumber, UiColorTable::kNormalText, -1);
}

void MemberOptionDetailView::Show() {
    // Cleared before the objects are shown, so they appear already reset. The cost pair is shown
    // too, until the controller calls SetCostVisible.
    Clear();
    // Holds pointers to the members, so the Refs themselves aren't copied into the list.
    for (const eng::Ref<eng::Text>* label : {&nameLabel, &captionA, &captionB, &captionC, &valueA, &valueB,
                                             &valueC, &description, &actionLabel, &costCaption, &costNumber})
        if (*label)
            UiViewUtil::ShowObject((*label)->gameObject());
}

// Caption and number are switched together, each only if it is present, so a number never shows
// beside a hidden caption.
void MemberOptionDetailView::SetCostVisible(bool visible) {
    if (costCaption)
        UiExtensions::SetObjectActive(costCaption->gameObject(), visible);
    if (costNumber)
        UiExtensions::SetObjectActive(costNumber->gameObject(), visible);
}

}  // namespace game
