#include "game/menu/party/CharacterDetailView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"

namespace game {

void CharacterDetailView::Reset() {
    for (eng::Text* text :
         {nameText.get(), levelText.get(), designationText.get(), cappedText.get(), hpText.get(),
          hpMaxText.get(), mpText.get(), mpMaxText.get(), recordKindText.get(), kindText.get()})
        UiExtensions::SetTextSafe(text, "");
    for (const eng::Ref<eng::Text>& text : parameterTexts)
        UiExtensions::SetTextSafe(text.get(), "");
}

void CharacterDetailView::Show() {
    UiExtensions::SetObjectActive(gameObject(), true);
}

void CharacterDetailView::Hide() {
    UiExtensions::SetObjectActive(gameObject(), false);
}

}  // namespace game
