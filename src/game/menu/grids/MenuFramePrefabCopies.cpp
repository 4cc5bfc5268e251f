#include "game/menu/grids/MenuFramePrefabCopies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/grids/ItemUsePromptScreen.h"
#include "game/menu/grids/MenuTopPanel.h"
#include "game/menu/options/GuideHostParts.h"
#include "game/menu/options/OptionsPrefabCopies.h"
#include "game/menu/owned/OwnedPrefabCopies.h"

namespace game {

void RegisterMenuFramePrefabCopiers() {
    static const bool registered = [] {
        options::RegisterOptionsPrefabCopiers();
        owned::RegisterOwnedPrefabCopiers();
        // The frame's layout is its prefab's; its panels, pages and entry set are made when it is set up.
        eng::ComponentCopiers::RegisterParts<GuideHost>({}, &GuideHost::layout);
        // The top panel's host, mode and page are given at run time; its play-record page is its prefab's.
        PlayRecordPage::RegisterPrefabCopiers();
        eng::ComponentCopiers::RegisterParts<MenuTopPanel>({}, &MenuTopPanel::recordPage);
        // The item-use prompt's entries, cursors and choice are made when it opens.
        eng::ComponentCopiers::RegisterParts<ItemUsePromptScreen>(
            {}, &ItemUsePromptScreen::root, &ItemUsePromptScreen::entryLabel,
            &ItemUsePromptScreen::captionLabel, &ItemUsePromptScreen::pictureImage,
            &ItemUsePromptScreen::memberLabel, &ItemUsePromptScreen::descriptionObject,
            &ItemUsePromptScreen::descriptionLabel);
        return true;
    }();
    (void)registered;
}

}  // namespace game
