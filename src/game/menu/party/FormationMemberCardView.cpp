#include "game/menu/party/FormationMemberCardView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/menu/party/PartyStatusView.h"

namespace game {

void FormationMemberCardView::Reset() {
    for (eng::GameObject* part : {group1Mark.get(), group2Mark.get(), group1SelectionMark.get(),
                                  group2SelectionMark.get(), titlePart.get()})
        UiExtensions::SetObjectActive(part, false);
    UiExtensions::SetTextSafe(titleText.get(), "");
    UiExtensions::SetComponentActive(titleText.get(), false);
}

void FormationMemberCardView::Show() {
    UiExtensions::SetObjectActive(headerPart.get(), true);
    if (PartyStatusView* block = captionGroups.get()) {
        block->ShowHpGroup();
        block->ShowMpGroup();
        block->ShowFirstValueGroup();
        block->ShowCappedValueGroup();
    }
}

void FormationMemberCardView::Hide() {
    Reset();
    for (eng::Text* text : recordTexts.All()) {
        UiExtensions::SetTextSafe(text, "");
        UiExtensions::SetComponentActive(text, false);
    }
    for (const eng::Ref<eng::GameObject>& part : mpParts)
        UiExtensions::SetObjectActive(part.get(), false);
}

}  // namespace game
