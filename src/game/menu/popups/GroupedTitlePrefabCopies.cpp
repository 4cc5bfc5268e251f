/*
 * Tells eng::ComponentCopiers how the components of the grouped title menu and its settings panel
 * are copied from a loaded prefab. A RegisterParts call names one component type, gives an
 * optional function for its plain values, then lists the members that refer to other parts. The
 * entries are split into the menu's own and the settings panel's, and
 * RegisterGroupedTitlePrefabCopiers runs both groups once. It has to run before the prefab is
 * copied, because a copy made earlier cannot use the entries.
 */
#include "game/menu/popups/GroupedTitlePrefabCopies.h"

#include "engine/core/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/popups/DisplayFilterPage.h"
#include "game/menu/popups/DisplayFilterPageView.h"
#include "game/menu/popups/GroupedTitleMenu.h"
#include "game/menu/popups/GroupedTitleMenuParts.h"
#include "game/menu/popups/LanguageOptionRow.h"
#include "game/menu/popups/LanguagePage.h"
#include "game/menu/popups/LanguagePageView.h"
#include "game/menu/popups/SettingsPanel.h"
#include "game/menu/popups/SettingsPanelView.h"
#include "game/menu/popups/TitleCommandList.h"
#include "game/menu/popups/TwoChoicePanel.h"
#include "game/menu/save/WebPagePopup.h"
#include "game/menu/save/WebViewPanel.h"

namespace game {

namespace {
// Just the prefab settings are named here. The menu's private state, such as its controller, state
// machines and requested state, is left out because Setup and the running menu fill it in for the
// copy. A new prefab setting has to be added here as well, as a member pointer or in the function.
void RegisterMenuParts() {
    using eng::ComponentCopiers;
    // The launcher is reached through its interface and the finish action is the owner's: both are settings.
    ComponentCopiers::RegisterParts<GroupedTitleMenu>(
        [](const GroupedTitleMenu& original, GroupedTitleMenu& copy) {
            // This is a plain pointer, so the original and the copy share one launcher object.
            copy.launcher = original.launcher;
            // Copying the std::function copies its captures; whatever they point to is shared by
            // both menus.
            copy.finishAction = original.finishAction;
            copy.returnState = original.returnState;
            copy.links = original.links;
        },
        &GroupedTitleMenu::menuObjects, &GroupedTitleMenu::view, &GroupedTitleMenu::commandList,
        &GroupedTitleMenu::fullScreenButton, &GroupedTitleMenu::settingsPanel, &GroupedTitleMenu::noticePanel,
        &GroupedTitleMenu::panelRoot);
    // The empty braces take the place of the value function: this view has nothing but references
    // to parts.
    ComponentCopiers::RegisterParts<GroupedTitleMenuParts>(
        {}, &GroupedTitleMenuParts::prompt, &GroupedTitleMenuParts::menuFrame,
        &GroupedTitleMenuParts::menuWindow, &GroupedTitleMenuParts::firstLabel,
        &GroupedTitleMenuParts::secondLabel, &GroupedTitleMenuParts::hint, &GroupedTitleMenuParts::newsButton,
        &GroupedTitleMenuParts::sceneButton, &GroupedTitleMenuParts::subLogo,
        &GroupedTitleMenuParts::titleLogo, &GroupedTitleMenuParts::linkButton,
        &GroupedTitleMenuParts::linkImage, &GroupedTitleMenuParts::secondLinkButton,
        &GroupedTitleMenuParts::extra);
    ComponentCopiers::RegisterParts<TitleCommandLayout>({}, &TitleCommandLayout::groups,
                                                        &TitleCommandLayout::marker);
    // The decide and cancel actions are the screen's, bound at run time.
    ComponentCopiers::RegisterParts<TitleCommandList>({}, &TitleCommandList::layout);
    ComponentCopiers::RegisterParts<WebPagePopup>({}, &WebPagePopup::webViewPanel, &WebPagePopup::closeButton,
                                                  &WebPagePopup::caption);
    ComponentCopiers::RegisterParts<WebViewPanel>({}, &WebViewPanel::area);
}

void RegisterSettingsParts() {
    using eng::ComponentCopiers;
    // The panel lists its view and pages as parts; what lies inside them is covered by their own
    // entries below.
    ComponentCopiers::RegisterParts<SettingsPanel>({}, &SettingsPanel::view, &SettingsPanel::languagePage,
                                                   &SettingsPanel::filterPage);
    ComponentCopiers::RegisterParts<SettingsPanelView>({}, &SettingsPanelView::languageFrame,
                                                       &SettingsPanelView::filterFrame);
    ComponentCopiers::RegisterParts<LanguagePage>(
        [](const LanguagePage& original, LanguagePage& copy) {
            // The three reload settings are values and not parts, so they are assigned by hand;
            // the display filter page does the same.
            copy.reloadAssetGroup = original.reloadAssetGroup;
            copy.reloadAssetName = original.reloadAssetName;
            copy.reloadSceneSet = original.reloadSceneSet;
        },
        &LanguagePage::view, &LanguagePage::rows);
    ComponentCopiers::RegisterParts<LanguagePageView>(
        {}, &LanguagePageView::firstLabel, &LanguagePageView::secondLabel, &LanguagePageView::decideButton,
        &LanguagePageView::backButton, &LanguagePageView::cursorParent);
    ComponentCopiers::RegisterParts<LanguageOptionRow>(
        [](const LanguageOptionRow& original, LanguageOptionRow& copy) {
            // The id belongs to the single row. Without this line a copied row would keep the
            // member's default instead of the language set in the prefab.
            copy.languageId = original.languageId;
        },
        &LanguageOptionRow::label, &LanguageOptionRow::button, &LanguageOptionRow::animator,
        &LanguageOptionRow::cursorTarget);
    ComponentCopiers::RegisterParts<DisplayFilterPage>(
        [](const DisplayFilterPage& original, DisplayFilterPage& copy) {
            copy.reloadAssetGroup = original.reloadAssetGroup;
            copy.reloadAssetName = original.reloadAssetName;
            copy.reloadSceneSet = original.reloadSceneSet;
        },
        &DisplayFilterPage::view, &DisplayFilterPage::choicePanel);
    // The preview sprites are assets: the copy shares them.
    ComponentCopiers::RegisterParts<DisplayFilterPageView>(
        [](const DisplayFilterPageView& original, DisplayFilterPageView& copy) {
            copy.previewSprites = original.previewSprites;
        },
        &DisplayFilterPageView::firstLabel, &DisplayFilterPageView::secondLabel,
        &DisplayFilterPageView::decideButton, &DisplayFilterPageView::backButton,
        &DisplayFilterPageView::firstPreview, &DisplayFilterPageView::secondPreview);
    ComponentCopiers::RegisterParts<TwoChoicePanel>(
        {}, &TwoChoicePanel::root, &TwoChoicePanel::title, &TwoChoicePanel::firstChoice,
        &TwoChoicePanel::secondChoice, &TwoChoicePanel::firstSelected, &TwoChoicePanel::secondSelected,
        &TwoChoicePanel::firstAnchor, &TwoChoicePanel::secondAnchor, &TwoChoicePanel::marker);
}
}  // namespace

void RegisterGroupedTitlePrefabCopiers() {
    // A function-local static is initialised once, even with several callers, so later calls skip
    // the lambda and register nothing more.
    static const bool registered = [] {
        RegisterMenuParts();
        RegisterSettingsParts();
        return true;
    }();
    (void)registered;
}

}  // namespace game
