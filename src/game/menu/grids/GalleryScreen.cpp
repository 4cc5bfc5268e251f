/*
 * Fills the gallery's list screen and passes the grid's decisions on to the screen's owner. Init
 * wires the callbacks and builds the texts, logo and key guide; Open then makes the screen visible
 * and restores the grid's cursor, and Frame hands each update to the grid. Prefab parts that are
 * not set are skipped, and without a message table the labels stay empty.
 */
#include "game/menu/grids/GalleryScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/core/MessageKeys.h"
#include "game/menu/grids/GalleryGridPanel.h"
#include "game/menu/grids/GalleryGuideRequest.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"

namespace game::grids {

namespace {
std::string Text(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}

}  // namespace

std::string GalleryScreen::GetLogoSuffix(std::int32_t language) {
    if (language == 8 || language == 9)
        return kLogoSuffixA;
    if ((language >= 2 && language <= 7) || (language >= 10 && language <= 12))
        return kLogoSuffixB;
    return {};
}

std::string GalleryScreen::LogoName() {
    // Language 8 gives gallery_logo_a, language 3 gives gallery_logo_b, and language 1 gives plain
    // gallery_logo.
    return kLogoPrefix + GetLogoSuffix(ConfigManager::Instance().GetLanguageId());
}

void GalleryScreen::Init() {
    for (eng::Text* label : {titleLabel.get(), subtitleLabel.get()})
        if (label != nullptr) {
            label->gameObject()->SetActive(false);
            label->set_text({});
            label->gameObject()->SetActive(true);
        }
    if (logo)
        logo->gameObject()->SetActive(false);
    ShowTexts();
    if (grid) {
        // The screen's callbacks are looked up when the grid fires, not copied here, so they may
        // be assigned after Init. The lambdas hold a bare this, so the grid must not fire them
        // once the screen is gone.
        grid->decided = [this] {
            if (chosen)
                chosen();
        };
        grid->cancelled = [this] {
            if (back)
                back();
        };
        grid->Setup();
    }
    ShowLogo();
    if (guideBar) {
        guideBar->Clear();
        BuildGuide();
    }
}

void GalleryScreen::ShowTexts() {
    if (titleLabel)
        titleLabel->set_text(Text(MessageKeys::TitleSceneC));
    if (subtitleLabel)
        subtitleLabel->set_text(Text(MessageKeys::GallerySubtitle));
}

void GalleryScreen::ShowLogo() {
    if (!logo)
        return;
    // A logo the sample does not carry shows as an empty image.
    const std::string name = LogoName();
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    // The loader is asked only when it exists and the registry has a store that lists the name;
    // otherwise the sprite is null.
    eng::Sprite* sprite =
        AssetLoader::HasInstance() && registry.HasStore() && registry.Contains(kLogoGroup, name)
            ? AssetLoader::Instance()->GetByName<eng::Sprite>(kLogoGroup, name)
            : nullptr;
    logo->gameObject()->SetActive(true);
    logo->set_sprite(sprite);
    logo->SetNativeSize();
}

void GalleryScreen::BuildGuide() {
    // Uses guideBar without a check of its own, so the caller must have made sure it is set, as
    // Init does.
    guideBar->SetEntries({GalleryGuideRequest(MessageKeys::GuideSwitchPage, 0, {13, 14}),
                          GalleryGuideRequest(MessageKeys::GuideSelect, 1, {5, 6, 7, 8}),
                          GalleryGuideRequest(MessageKeys::GuideDecide, 0, {1}),
                          GalleryGuideRequest(MessageKeys::Back, 0, {2})});
}

void GalleryScreen::Open() {
    gameObject()->SetActive(true);
    if (grid)
        grid->RestoreSelection();
}

void GalleryScreen::Frame() {
    if (grid)
        grid->Frame();
}

void GalleryScreen::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace game::grids
