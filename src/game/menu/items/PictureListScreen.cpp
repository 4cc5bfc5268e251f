/*
 * Joins the picture list to its surrounding screen and passes the list's confirm and back on to
 * whoever owns the screen. Init prepares everything once, Open shows the object and restores the
 * list's cursor, and Hide only deactivates the object, so the bound list survives between
 * showings.
 */
#include "game/menu/items/PictureListScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/PictureListPanel.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"

namespace game {

void PictureListScreen::Init() {
    ResetHeadings();
    if (panel) {
        // The callbacks look up chosen and back when they fire, so the owner may set either one
        // after Init.
        panel->confirmed = [this] {
            if (chosen)
                chosen();
        };
        panel->back = [this] {
            if (back)
                back();
        };
        panel->Setup();
    }
    // Both calls rely on ResetHeadings having run: it hides the picture that this one may show,
    // and its placeholders are replaced by RefreshTexts.
    ApplyLanguagePicture();
    RefreshTexts();
}

void PictureListScreen::Open() {
    // Activation comes first because the panel starts its cursor coroutine only while it is active
    // and enabled.
    gameObject()->SetActive(true);
    if (panel)
        panel->RestoreSelection();
}

void PictureListScreen::Hide() {
    gameObject()->SetActive(false);
}

void PictureListScreen::RefreshTexts() {
    UiExtensions::SetTextSafe(headingA.get(), FixedText::Get(MessageKeys::TitleSceneC));
    UiExtensions::SetTextSafe(headingB.get(), FixedText::Get(kSecondHeading));
}

void PictureListScreen::ResetHeadings() {
    for (eng::Text* heading : {headingA.get(), headingB.get()}) {
        UiExtensions::SetComponentActive(heading, false);
        UiExtensions::SetTextSafe(heading, "");
    }
    UiExtensions::SetComponentActive(languagePicture.get(), false);
    UiExtensions::SetComponentActive(headingA.get(), true);
    UiExtensions::SetTextSafe(headingA.get(), kPlaceholderA);
    UiExtensions::SetComponentActive(headingB.get(), true);
    UiExtensions::SetTextSafe(headingB.get(), kPlaceholderB);
}

std::string PictureListScreen::GetLanguageSuffix(std::int32_t languageId) {
    // Language 8 leads to the picture name "gallery_title_b", 3 to "gallery_title_a", and 1 to
    // plain "gallery_title".
    if (languageId == 8 || languageId == 9)
        return kSuffixB;
    if ((languageId >= 2 && languageId <= 7) || (languageId >= 10 && languageId <= 12))
        return kSuffixA;
    return {};
}

void PictureListScreen::ApplyLanguagePicture() {
    eng::Image* image = languagePicture.get();
    if (image == nullptr)
        return;
    const std::string name =
        kLanguagePictureBase + GetLanguageSuffix(ConfigManager::Instance().GetLanguageId());
    // A title picture the data does not hold leaves the picture hidden.
    eng::Sprite* sprite =
        AssetLoader::HasInstance() && ObjectRegistry::Instance().Contains(kLanguagePictureGroup, name)
            ? AssetLoader::Instance()->GetByName<eng::Sprite>(kLanguagePictureGroup, name)
            : nullptr;
    // Returning here leaves the image as it was, so the hidden state comes from ResetHeadings and
    // not from this method.
    if (sprite == nullptr)
        return;
    UiExtensions::SetComponentActive(image, true);
    image->set_sprite(sprite);
    // The native size is taken from the assigned sprite, so this must follow set_sprite.
    image->SetNativeSize();
}

}  // namespace game
