/*
 * Switches the item use screen's pictures and texts off and on together, and finds the object that
 * groups the banner. HideAll and ShowAll walk the same pictures and the same five texts, so a part
 * added to one list belongs in the other too. The hints, buttons, item list and party rows are
 * left untouched by these passes.
 */
#include "game/menu/save/ItemUseScreenView.h"

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/save/PartyTargetRow.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

// The hide pass empties the labels and restores their colour, while ShowAll only activates them,
// so the order leaves active but blank texts.
void ItemUseScreenView::Reset() {
    HideAll();
    ShowAll();
}

void ItemUseScreenView::HideAll() {
    for (eng::Image* image : {banner.get(), previewA.get(), previewB.get(), targetFace.get()})
        if (eng::Alive(image))
            UiExtensions::SetObjectActive(image->gameObject(), false);
    for (const eng::Ref<eng::Image>& picture : variantPictures)
        if (eng::Alive(picture.get()))
            UiExtensions::SetObjectActive(picture->gameObject(), false);
    for (eng::Text* text :
         {emptyText.get(), itemText.get(), previewName.get(), targetName.get(), targetHint.get()})
        UiViewUtil::ResetLabel(text, UiColorTable::Get(UiColorTable::kNormalText));
}

void ItemUseScreenView::ShowAll() {
    for (eng::Image* image : {banner.get(), previewA.get(), previewB.get(), targetFace.get()})
        if (eng::Alive(image))
            UiExtensions::SetObjectActive(image->gameObject(), true);
    for (const eng::Ref<eng::Image>& picture : variantPictures)
        if (eng::Alive(picture.get()))
            UiExtensions::SetObjectActive(picture->gameObject(), true);
    for (eng::Text* text :
         {emptyText.get(), itemText.get(), previewName.get(), targetName.get(), targetHint.get()})
        UiViewUtil::Show(text);
    // HideAll does not touch these two windows; their old descriptions go away only here.
    for (IconLabelView* window : {descriptionWindow.get(), subDescriptionWindow.get()})
        if (eng::Alive(window))
            window->Clear();
}

eng::GameObject* ItemUseScreenView::GetBannerGroup() const {
    const eng::Image* image = banner.get();
    if (!eng::Alive(image))
        return nullptr;
    // A banner at the top of the hierarchy has no parent, so the result can be null even with a
    // living banner.
    eng::Transform* parent = image->transform()->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

}  // namespace game
