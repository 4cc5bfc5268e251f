/*
 * Tells eng::Instantiate how to copy the components of the title's prefabs. A registration names a
 * component type, the references its copy takes over, if it has some, and, where another member is
 * needed too, a function that assigns it. The registrations run once for the process, behind a
 * function-local static, after the copiers of the save page that the load panel shares.
 * CopyTitlePrefab goes through that registration before it instantiates, so its callers need no
 * set-up order of their own.
 */
#include "game/menu/title/TitlePrefabCopies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/menu/grids/TitleLoadPanel.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/lists/ListItem.h"
#include "game/menu/lists/ListScreenPanel.h"
#include "game/menu/lists/MenuListScreen.h"
#include "game/menu/options/OptionsScreen.h"
#include "game/menu/owned/OwnedPrefabCopies.h"
#include "game/menu/owned/SaveSlotList.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/menu/owned/SaveSlotRow.h"
#include "game/menu/title/ContinuePromptScreen.h"
#include "game/menu/title/ContinueSlotPanel.h"
#include "game/menu/title/LatestSlotPopup.h"
#include "game/menu/title/NewGameStarter.h"
#include "game/menu/title/TitleCommandList.h"
#include "game/menu/title/TitleMenu.h"
#include "game/menu/title/TitlePanels.h"
#include "game/menu/title/TitleSettingsHeader.h"
#include "game/menu/title/TitleSettingsHost.h"
#include "game/menu/title/TitleTextPanel.h"
#include "game/menu/title/TitleTextPanelParts.h"
#include "game/menu/title/VerticalChoicePopup.h"
#include "game/system/text/PromptLabel.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/TextLinesView.h"

namespace game {

namespace {
// The lists name what a prefab sets. State that belongs to a running component, such as the menu's
// state machine or its controller link, is left out, because the copy gets its own. A new prefab
// reference on one of these classes has to be added to its list here as well.
void RegisterMenuAndParts() {
    using eng::ComponentCopiers;
    ComponentCopiers::RegisterParts<TitleMenu>(
        {}, &TitleMenu::firstBackdrop, &TitleMenu::secondBackdrop, &TitleMenu::panelBackdrop,
        &TitleMenu::parts, &TitleMenu::commandList, &TitleMenu::loadPanel, &TitleMenu::newGamePanel,
        &TitleMenu::settingsHost, &TitleMenu::textViewer);
    ComponentCopiers::RegisterParts<TitleParts>({}, &TitleParts::prompt, &TitleParts::menuFrame,
                                                &TitleParts::firstLabel, &TitleParts::secondLabel,
                                                &TitleParts::overlay, &TitleParts::logo);
    // The row maker is the recipe's own function; the decide and cancel actions are bound by the menu that
    // opens the list, at run time.
    ComponentCopiers::RegisterParts<title::TitleCommandList>(
        [](const title::TitleCommandList& original, title::TitleCommandList& copy) {
            copy.rowMaker = original.rowMaker;
        },
        &title::TitleCommandList::groups);
    ComponentCopiers::RegisterParts<title::TitleCommandRow>(
        {}, &title::TitleCommandRow::root, &title::TitleCommandRow::label, &title::TitleCommandRow::shadow,
        &title::TitleCommandRow::clickTarget);
    // Registered without a member list. A prefab reference added to the new-game panel would call
    // for RegisterParts instead.
    ComponentCopiers::RegisterPlain<NewGameStarter>();
    // The window's state machine, value cursor and close action are not listed. Its Initialize
    // builds the states and the cursor, so it has to run on the copy before the window is used.
    ComponentCopiers::RegisterParts<TitleSettingsHost>(
        {}, &TitleSettingsHost::header, &TitleSettingsHost::panels, &TitleSettingsHost::guideBar,
        &TitleSettingsHost::guideHome);
    ComponentCopiers::RegisterParts<TitleSettingsHeader>(
        {}, &TitleSettingsHeader::languageTab, &TitleSettingsHeader::displayTab,
        &TitleSettingsHeader::keyConfigTab, &TitleSettingsHeader::caption,
        &TitleSettingsHeader::cursorAnchor);
    // The text viewer's list panel and its parts.
    ComponentCopiers::RegisterParts<TitleTextPanel>({}, &TitleTextPanel::listPanel, &TitleTextPanel::parts,
                                                    &TitleTextPanel::keyGuide, &TitleTextPanel::page);
    ComponentCopiers::RegisterParts<TitleTextPanelParts>(
        {}, &TitleTextPanelParts::caption, &TitleTextPanelParts::listView, &TitleTextPanelParts::subLabel);
    // The asset group is assigned by the function, and no references are listed after it.
    ComponentCopiers::RegisterParts<TextLinesView>(
        [](const TextLinesView& original, TextLinesView& copy) { copy.assetGroup = original.assetGroup; });
    ComponentCopiers::RegisterParts<ListScreenPanel>(
        {}, &ListScreenPanel::titleLabel, &ListScreenPanel::subLabel, &ListScreenPanel::infoLabel,
        &ListScreenPanel::noteLabel, &ListScreenPanel::frameA, &ListScreenPanel::frameB,
        &ListScreenPanel::markerA, &ListScreenPanel::markerB, &ListScreenPanel::keyGuide,
        &ListScreenPanel::listScreens, &ListScreenPanel::itemSource);
    ComponentCopiers::RegisterParts<MenuListScreen>({}, &MenuListScreen::rows, &MenuListScreen::highlight);
    ComponentCopiers::RegisterParts<ListItem>({}, &ListItem::label);
}

void RegisterLoadPanel() {
    using eng::ComponentCopiers;
    // ownerSteps goes through the function, while the eight references follow as member pointers.
    ComponentCopiers::RegisterParts<TitleLoadPanel>(
        [](const TitleLoadPanel& original, TitleLoadPanel& copy) { copy.ownerSteps = original.ownerSteps; },
        &TitleLoadPanel::caption, &TitleLoadPanel::guideHome, &TitleLoadPanel::keyGuide,
        &TitleLoadPanel::slotList, &TitleLoadPanel::popup, &TitleLoadPanel::popupChild,
        &TitleLoadPanel::notice, &TitleLoadPanel::prompt);
    ComponentCopiers::RegisterParts<PanelCaption>({}, &PanelCaption::label);
    ComponentCopiers::RegisterParts<KeyGuideBar>({}, &KeyGuideBar::entries);
}
// The continue prompt with its slot popup, and the stacked popup it makes on demand.
void RegisterContinuePrompt() {
    using eng::ComponentCopiers;
    ComponentCopiers::RegisterParts<ContinuePromptScreen>({}, &ContinuePromptScreen::slotPanel,
                                                          &ContinuePromptScreen::keyGuide);
    ComponentCopiers::RegisterParts<ContinueSlotPanel>({}, &ContinueSlotPanel::popup);
    ComponentCopiers::RegisterParts<LatestSlotPopup>(
        {}, &LatestSlotPopup::summaryRow, &LatestSlotPopup::messageLabel, &LatestSlotPopup::captionLabel,
        &LatestSlotPopup::thirdLabel, &LatestSlotPopup::options);
    ComponentCopiers::RegisterParts<VerticalChoicePopup>({}, &VerticalChoicePopup::options);
}
}  // namespace

void RegisterTitlePrefabCopiers() {
    // The initialiser of a local static runs once, even when several threads arrive together, and
    // later calls find it done. Should it throw, the variable stays uninitialised and the next
    // call runs the registrations again from the start. The returned true only gives the static a
    // value to hold.
    static const bool registered = [] {
        // The load panel's slot list and popup are the save page's.
        owned::RegisterOwnedPrefabCopiers();
        RegisterMenuAndParts();
        RegisterLoadPanel();
        RegisterContinuePrompt();
        return true;
    }();
    (void)registered;
}

eng::GameObject* CopyTitlePrefab(const eng::GameObject* prefab, eng::Transform* parent) {
    // Comes before the copy so that the copiers are in place when Instantiate needs them. After
    // the first call it costs no more than the check of the static.
    RegisterTitlePrefabCopiers();
    return eng::Instantiate(prefab, parent);
}

}  // namespace game
