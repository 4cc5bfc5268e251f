/*
 * Puts the prompt's labels and pictures into a blank starting state and switches their objects on
 * or off. Init runs Reset, which hides everything, then Show, which brings back all but the
 * language images.
 */
#include "game/menu/grids/ItemUsePromptView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game {

namespace {
// Switches the part's whole game object, not just the component; a part that is not alive is
// skipped.
void ShowObjectOf(eng::Component* part, bool shown) {
    if (eng::Alive(part))
        UiExtensions::SetObjectActive(part->gameObject(), shown);
}
}  // namespace

// Entries are not checked here, so each user must test them; Reset and Show share this list, so a
// label added here is handled by both.
std::vector<eng::Text*> ItemUsePromptView::Labels() const {
    return {headerA.get(),         headerB.get(),          descriptionLabel.get(), emptyLabel.get(),
            itemPictureName.get(), memberDetailName.get(), memberTitle.get()};
}

void ItemUsePromptView::Init() {
    Reset();
    Show();
    if (eng::Alive(itemStatus.get()))
        itemStatus->Clear();
    if (eng::Alive(itemName.get()))
        itemName->Clear();
}

void ItemUsePromptView::Reset() {
    for (eng::Text* label : Labels()) {
        if (!eng::Alive(label))
            continue;
        ShowObjectOf(label, false);
        UiExtensions::SetGraphicColorSafe(label, UiColorTable::GetColor(UiColorTable::kNormalText));
        UiExtensions::SetTextSafe(label, "");
    }
    ShowObjectOf(itemPicture.get(), false);
    ShowObjectOf(itemSecondPicture.get(), false);
    ShowObjectOf(memberDetailImage.get(), false);
    // Show does not turn these back on, so they stay hidden after Init until other code activates
    // one.
    for (const auto& image : languageImages)
        ShowObjectOf(image.get(), false);
}

void ItemUsePromptView::Show() {
    for (eng::Text* label : Labels())
        ShowObjectOf(label, true);
    ShowObjectOf(itemPicture.get(), true);
    ShowObjectOf(itemSecondPicture.get(), true);
    ShowObjectOf(memberDetailImage.get(), true);
}

// The home is the backdrop image's parent; null when the image is not alive or sits at the root,
// so callers must check.
eng::GameObject* ItemUsePromptView::GetHomeObject() const {
    eng::Image* image = backdropImage.get();
    if (!eng::Alive(image))
        return nullptr;
    eng::Transform* parentTransform = image->transform()->parent();
    return parentTransform != nullptr ? parentTransform->gameObject() : nullptr;
}

}  // namespace game
