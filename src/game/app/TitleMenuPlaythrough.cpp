// The title's settings window beyond its first tabs (a script with the line `stages titlemenu-settings`): a
// player at the title looks around before starting. The Other group opens and cancel goes back to the main
// menu; the Settings group opens and cancel goes back to the Other group. The display tab opens on its
// panel, its first row's value list takes another value and the apply key asks whether to change the
// display: No keeps it as it was. Cancel asks whether to leave the window, No stays on the panel, and the
// second Yes leaves the window with nothing changed. With a pad connected, its row opens the pad's key
// configuration, which cancel closes. The Scenes group opens and cancel goes back to the main
// menu.
//
// The grouped title menu's pages (`stages titlemenu-grouped`, a build with the grouped title): by the mouse,
// the face opens the top group and Other the third group, whose web link opens the site's address. Its
// Language opens the settings panel's language page: German is picked, Decide asks whether to change the
// language and its No keeps English, Back closes the page on the top group. Other, Settings and Display open
// the display filter page: its first choice turns the screen's smoothing on, its second off again, and Back
// closes the page with nothing else changed.
//
// The pointer shop's buy-and-equip (`stages titlemenu-shop`, the pointer interface): a new game, and at
// Emberford's shop keeper the Cleave scroll's row, clicked twice, opens the members' slot rows for the scroll
// in place of a count; a click on Ada's first slot chooses it, Decide asks the price and the popup's decide
// buys the scroll into that slot: Ada has learnt Cleave. A click on the Herb Tonic's row and Leave end the
// visit.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/app/Playthrough.h"
#include "game/core/ScreenEffect.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/PairSlotTable.h"
#include "game/menu/options/OptionsScreen.h"
#include "game/menu/options/SelectableLabel.h"
#include "game/menu/popups/DisplayFilterPage.h"
#include "game/menu/popups/EquipTargetList.h"
#include "game/menu/popups/GroupedTitleMenu.h"
#include "game/menu/popups/LanguagePage.h"
#include "game/menu/popups/QuantityPopup.h"
#include "game/menu/popups/SettingsPanel.h"
#include "game/menu/popups/ShopScreen.h"
#include "game/menu/title/TitleMenu.h"
#include "game/menu/title/TitleSettingsHost.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/LanguageCodes.h"
#include "game/ui/widgets/ButtonPopup.h"

namespace game {

namespace {

// The title menu while the title runs, or null.
TitleMenu* TitleMenuShown() {
    // Nothing here keeps the pointer: each call searches the scene again, so a title that has gone
    // gives null instead of a stale address.
    return eng::FindObjectOfType<TitleMenu>();
}

// The title in `state`, or null.
TitleMenu* TitleMenuIn(std::int32_t state) {
    TitleMenu* title = TitleMenuShown();
    // Null means either that there is no title or that it is in another state. Callers can't tell
    // the two apart and need only the one null test.
    return title != nullptr && title->state() == state ? title : nullptr;
}

// The settings window shown on the display tab in `state`, or null.
TitleSettingsHost* TitleMenuDisplayIn(int state) {
    // The title has to be in kSettings before its host is looked at. With the title in any other
    // state the host stays null and the test below ends the search.
    TitleMenu* title = TitleMenuIn(TitleMenu::kSettings);
    TitleSettingsHost* host = title != nullptr ? title->settingsHost.get() : nullptr;
    // The null test has to come first because the rest dereference the host. Asking for
    // kDisplayPanel while the host is in kDisplayList gives null, and so does a host opened on
    // another command, even if its state matches.
    if (host == nullptr || !host->isShown() || host->openedCommand() != TitleSettingsHost::kDisplayCommand ||
        host->state() != state)
        return nullptr;
    return host;
}

// The display panel's chosen values ("display mode \"Windowed\" (0), resolution \"1920 x 1080\" (0)").
std::string TitleMenuDisplayValues(const options::OptionsScreen& panel) {
    // Texts and indices sit in two separate containers under the same option key, so each is
    // looked up on its own. Using find leaves the panel unchanged when a key is absent.
    const auto value = [&panel](std::int32_t option) {
        const auto text = panel.valueTexts.find(option);
        const auto index = panel.valueIndices.find(option);
        // An option without entries prints as "" (-1), so a gap shows up in the report. With the
        // text Windowed and index 0 it prints "Windowed" (0).
        return fmt::format("\"{}\" ({})", text != panel.valueTexts.end() ? text->second : std::string(),
                           index != panel.valueIndices.end() ? index->second : -1);
    };
    return fmt::format("display mode {}, resolution {}", value(options::OptionsScreen::kDisplayMode),
                       value(options::OptionsScreen::kResolution));
}

// What the configuration holds for the display.
std::string TitleMenuConfiguredDisplay() {
    // This reads the configuration and not the panel. Printed beside TitleMenuDisplayValues, it
    // shows a choice the panel holds against the mode that is really configured.
    return fmt::format("the configured display mode {}", ConfigManager::Instance().GetDisplayMode());
}

// The display mode the configuration held when the tab opened, to tell that nothing was applied.
std::int32_t titleMenuModeAtFirst = -1;

// The grouped title menu in `state`, or null.
GroupedTitleMenu* TitleGroupedIn(std::int32_t state) {
    GroupedTitleMenu* menu = eng::FindObjectOfType<GroupedTitleMenu>();
    // As with TitleMenuIn, null stands for both an absent menu and one in another state.
    return menu != nullptr && menu->CurrentState() == state ? menu : nullptr;
}

// The grouped title's settings panel on `page` (its state), or null.
SettingsPanel* TitleGroupedPanelOn(std::int32_t page) {
    // The menu must itself be in kSettings, so a panel object that still exists while another
    // group is shown doesn't count. The page is identified by the panel's own state.
    GroupedTitleMenu* menu = TitleGroupedIn(GroupedTitleMenu::kSettings);
    SettingsPanel* panel = menu != nullptr ? menu->settingsPanel.get() : nullptr;
    return panel != nullptr && panel->CurrentState() == page ? panel : nullptr;
}

// The language page in `state` while the panel shows it, or null.
LanguagePage* TitleGroupedLanguageIn(std::int32_t state) {
    // Three states have to agree here: the menu in kSettings, the panel on kLanguage and the page
    // in the state asked for. The first two are checked by TitleGroupedPanelOn, and a failure at
    // any level comes out as null.
    SettingsPanel* panel = TitleGroupedPanelOn(SettingsPanel::kLanguage);
    LanguagePage* page = panel != nullptr ? panel->languagePage.get() : nullptr;
    return page != nullptr && page->CurrentState() == state ? page : nullptr;
}

// The display filter page while the panel shows it, or null.
DisplayFilterPage* TitleGroupedFilterShown() {
    SettingsPanel* panel = TitleGroupedPanelOn(SettingsPanel::kFilter);
    DisplayFilterPage* page = panel != nullptr ? panel->filterPage.get() : nullptr;
    // The page's own kShown state is needed on top of the panel's kFilter state, so a page that
    // exists but isn't shown yields null.
    return page != nullptr && page->CurrentState() == DisplayFilterPage::kShown ? page : nullptr;
}

// The configured language and the screen's smoothing ("the language English (2), smoothing off").
std::string TitleGroupedSettings() {
    // The id is read once, so the name and the number in the text belong to the same language.
    const std::int32_t language = ConfigManager::Instance().GetLanguageId();
    return fmt::format("the language {} ({}), smoothing {}", LanguageCodes::GetDisplayName(language),
                       language, ScreenEffect::GetSmoothing() ? "on" : "off");
}

// The pointer shop in `state` while it is open, or null.
ShopScreen* TitleShopIn(std::int32_t state) {
    ShopScreen* shop = eng::FindObjectOfType<ShopScreen>();
    // The state alone is not enough: a shop object that is closed gives null even if its state
    // still matches.
    return shop != nullptr && shop->isOpen() && shop->currentState() == state ? shop : nullptr;
}

// The ability in slot `slot` of the first member's first slot table (0 for none).
std::int32_t TitleShopFirstMemberSlot(std::int32_t slot) {
    // The first member is whoever stands first in the user data's character list. The empty test
    // must come before front(), which is undefined on an empty container.
    const auto& members = UserDataManager::Instance().Characters();
    if (members.empty() || members.front() == nullptr)
        return 0;
    // Null tables and tables with a key other than 1 are passed over. The first table with key 1
    // decides the answer, even if the slot in it is empty; later tables are then not looked at.
    for (const auto& table : members.front()->SlotTables())
        if (table != nullptr && table->GetKey() == 1) {
            // The shared pointer is held in a local so that the record stays alive while its id is
            // read. Callers in this code pass 1 for the first slot.
            const std::shared_ptr<IdPairRecord> held = table->Get(slot);
            // A missing record and a record without a first entry both give 0, the same result as
            // having no member or no table.
            return held != nullptr && held->GetFirst() != nullptr ? held->GetFirst()->GetId() : 0;
        }
    return 0;
}

// Cleave, the ability the scroll teaches, and the money the shop started with.
constexpr std::int32_t kTitleShopCleave = 18;
// TitleShopOpen sets this and TitleShopLearnt prints it next to the current money. It lives
// outside the methods because the two run as separate stages; until the first has succeeded it is
// 0.
std::int32_t titleShopMoneyAtFirst = 0;

}  // namespace

// The list is built once, on the first call, and the returned reference stays valid for later
// calls. Each entry pairs a description with an observer, a method that returns nullopt while its
// condition fails and a line of report once it holds. The order of the entries matters, since
// several observers test the same condition or use a value stored by an earlier one.
const std::vector<Playthrough::RoadStage>& Playthrough::TitleMenuStages() {
    static const std::vector<RoadStage> stages = [] {
        // RoadStagesThrough supplies the stages up to "title", and the ones below are appended to
        // this local list, so they follow the start-up stages.
        std::vector<RoadStage> made = RoadStagesThrough("title");
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            // The inner braces fill the stage's description (name, title, expectation, frames) and
            // the outer ones join it to its observer.
            made.push_back({{name, title, what, frames}, seen});
        };
        add("tm-other", "the Other group", "the title's Other group to show", 900,
            &Playthrough::TitleMenuOtherGroup);
        add("tm-main", "the main menu again", "cancel to take the title back to its main menu", 300,
            &Playthrough::TitleMenuMainMenu);
        // The same observer serves tm-other. It sees just the current group, so it is tm-main in
        // between that makes this a second visit and not the first one still showing.
        add("tm-other-again", "the Other group again", "decide on Other again", 300,
            &Playthrough::TitleMenuOtherGroup);
        add("tm-settings", "the Settings group", "decide on Settings to show its group", 300,
            &Playthrough::TitleMenuSettingsGroup);
        add("tm-settings-left", "the Settings group left", "cancel to take the title back to the Other group",
            300, &Playthrough::TitleMenuOtherGroup);
        add("tm-settings-again", "the Settings group again", "decide on Settings again", 300,
            &Playthrough::TitleMenuSettingsGroup);
        add("tm-display", "the display tab", "two rows down and decide to open the display tab on its panel",
            300, &Playthrough::TitleMenuDisplayPanel);
        add("tm-display-list", "the display values", "decide to open the first row's value list", 300,
            &Playthrough::TitleMenuDisplayList);
        // The host is back in kDisplayPanel, the same state tm-display looks for. The pending
        // change is what tells the two stages apart.
        add("tm-display-chosen", "another display value",
            "one row down and decide to take another value, pending", 300,
            &Playthrough::TitleMenuDisplayChosen);
        add("tm-display-asked", "the display question", "the apply key to ask whether to change the display",
            300, &Playthrough::TitleMenuDisplayAsked);
        // This stage compares against the display mode stored when tm-display was seen, so it has
        // to stay after that one.
        add("tm-display-kept", "the display kept", "decide on No to keep the display as it was", 300,
            &Playthrough::TitleMenuDisplayKept);
        add("tm-leave-asked", "the leave question", "cancel to ask whether to leave the window", 300,
            &Playthrough::TitleMenuLeaveAsked);
        add("tm-leave-declined", "the leave question declined", "decide on No to stay on the display panel",
            300, &Playthrough::TitleMenuLeaveDeclined);
        // TitleMenuLeaveAsked is used a second time. tm-leave-declined, which requires the popup
        // closed, has to stand between the two uses, or the first question could satisfy both.
        add("tm-leave-again", "the leave question again", "cancel to ask again", 300,
            &Playthrough::TitleMenuLeaveAsked);
        add("tm-window-left", "the window left", "Yes to leave the window with nothing changed", 300,
            &Playthrough::TitleMenuWindowLeft);
        add("tm-pad", "the pad's controls", "two rows up and decide to open the pad's key configuration", 300,
            &Playthrough::TitleMenuPadKeys);
        // The Settings group's observer fits here because it also requires the settings window to
        // be closed, not just the title to be in kSettings.
        add("tm-pad-left", "the pad's controls left", "cancel to close the key configuration and the window",
            300, &Playthrough::TitleMenuSettingsGroup);
        add("tm-scenes", "the Scenes group", "cancel twice to the main menu, then decide on Scenes", 600,
            &Playthrough::TitleMenuSceneGroup);
        add("tm-title", "the main menu at last", "cancel to take the title back to its main menu", 300,
            &Playthrough::TitleMenuMainMenu);
        return made;
    }();
    return stages;
}

// Serves tm-other, tm-other-again and tm-settings-left. It looks at the title's state alone and
// knows nothing of the way the group was reached.
std::optional<std::string> Playthrough::TitleMenuOtherGroup() {
    if (TitleMenuIn(TitleMenu::kOtherGroup) == nullptr)
        return std::nullopt;
    return std::string("the title shows its Other group");
}

// Serves both tm-main and tm-title, the first and the last return to the main menu.
std::optional<std::string> Playthrough::TitleMenuMainMenu() {
    if (TitleMenuIn(TitleMenu::kMainMenu) == nullptr)
        return std::nullopt;
    return std::string("the title shows its main menu");
}

// The title is in kSettings both with the bare group and with the settings window open over it, so
// the state can't decide alone. The window must not be shown; a title without a host counts as
// having it closed.
std::optional<std::string> Playthrough::TitleMenuSettingsGroup() {
    TitleMenu* title = TitleMenuIn(TitleMenu::kSettings);
    if (title == nullptr || (title->settingsHost && title->settingsHost->isShown()))
        return std::nullopt;
    return std::string("the title shows its Settings group, the settings window closed");
}

// Besides reporting, this observer stores the configured display mode as the baseline for
// TitleMenuDisplayKept. It requires a current panel because the report dereferences it.
std::optional<std::string> Playthrough::TitleMenuDisplayPanel() {
    const TitleSettingsHost* host = TitleMenuDisplayIn(TitleSettingsHost::kDisplayPanel);
    if (host == nullptr || host->currentPanel() == nullptr)
        return std::nullopt;
    // The mode is stored only after the checks pass, so it is the value in force with the tab open
    // and before the later stages choose another.
    titleMenuModeAtFirst = ConfigManager::Instance().GetDisplayMode();
    return fmt::format("the settings window shows the display tab on its panel: {}; {}",
                       TitleMenuDisplayValues(*host->currentPanel()), TitleMenuConfiguredDisplay());
}

// The list state has to come with a current row, since the report takes the cursor's label from
// that row's object name. The count covers the rows shown, not simply the size of the list.
std::optional<std::string> Playthrough::TitleMenuDisplayList() {
    const TitleSettingsHost* host = TitleMenuDisplayIn(TitleSettingsHost::kDisplayList);
    if (host == nullptr || host->currentValueRow() == nullptr)
        return std::nullopt;
    return fmt::format("the value list shows {} rows, its cursor on \"{}\"",
                       TitleSettingsHost::ShownValueRowCount(host->valueRows()),
                       host->currentValueRow()->gameObject()->name());
}

// Tells a chosen value from the untouched panel by changesPending, as the host's state is the same
// for both. The report sets the panel's values beside the configured mode, so the two can be
// compared while the change waits.
std::optional<std::string> Playthrough::TitleMenuDisplayChosen() {
    const TitleSettingsHost* host = TitleMenuDisplayIn(TitleSettingsHost::kDisplayPanel);
    if (host == nullptr || !host->changesPending() || host->currentPanel() == nullptr)
        return std::nullopt;
    return fmt::format("the panel holds a pending change: {}; {}",
                       TitleMenuDisplayValues(*host->currentPanel()), TitleMenuConfiguredDisplay());
}

// Both the host's confirm state and an open popup are required, so the stage isn't reached on the
// state change alone before the question is up.
std::optional<std::string> Playthrough::TitleMenuDisplayAsked() {
    const TitleSettingsHost* host = TitleMenuDisplayIn(TitleSettingsHost::kDisplayConfirm);
    if (host == nullptr || host->currentPanel() == nullptr || !host->currentPanel()->IsPopupOpen())
        return std::nullopt;
    return std::string("the panel asks whether to change the display");
}

// The host must be back on the panel with the popup closed, and the configured mode must equal the
// one TitleMenuDisplayPanel stored. If 0 was stored and the configuration now says 1, the result
// is nullopt and the stage isn't reached.
std::optional<std::string> Playthrough::TitleMenuDisplayKept() {
    const TitleSettingsHost* host = TitleMenuDisplayIn(TitleSettingsHost::kDisplayPanel);
    if (host == nullptr || host->currentPanel() == nullptr || host->currentPanel()->IsPopupOpen() ||
        ConfigManager::Instance().GetDisplayMode() != titleMenuModeAtFirst)
        return std::nullopt;
    return fmt::format("the question is closed and nothing applied: {}", TitleMenuConfiguredDisplay());
}

// Has the same form as TitleMenuDisplayAsked, but the host's state separates the two questions:
// kLeaveConfirm here, kDisplayConfirm there. An open popup by itself would not say which one is
// being asked.
std::optional<std::string> Playthrough::TitleMenuLeaveAsked() {
    const TitleSettingsHost* host = TitleMenuDisplayIn(TitleSettingsHost::kLeaveConfirm);
    if (host == nullptr || host->currentPanel() == nullptr || !host->currentPanel()->IsPopupOpen())
        return std::nullopt;
    return std::string("the panel asks whether to leave the window");
}

// Only the return to the panel with the popup closed is required. Whether a change is still
// pending is reported and does not affect the result.
std::optional<std::string> Playthrough::TitleMenuLeaveDeclined() {
    const TitleSettingsHost* host = TitleMenuDisplayIn(TitleSettingsHost::kDisplayPanel);
    if (host == nullptr || host->currentPanel() == nullptr || host->currentPanel()->IsPopupOpen())
        return std::nullopt;
    return fmt::format("the window stays on the display panel, {}",
                       host->changesPending() ? "its change still pending" : "nothing pending");
}

// Stricter than TitleMenuSettingsGroup: the host must exist, be idle and hold no pending change,
// so a window that is hidden but still busy does not pass.
std::optional<std::string> Playthrough::TitleMenuWindowLeft() {
    TitleMenu* title = TitleMenuIn(TitleMenu::kSettings);
    // The host is fetched directly because TitleMenuDisplayIn returns null for a window that isn't
    // shown, which is the very case wanted here.
    const TitleSettingsHost* host = title != nullptr ? title->settingsHost.get() : nullptr;
    if (host == nullptr || host->isShown() || host->state() != TitleSettingsHost::kIdle ||
        host->changesPending())
        return std::nullopt;
    return fmt::format("the window is closed, the title on its Settings group and nothing pending; {}",
                       TitleMenuConfiguredDisplay());
}

// Repeats the walk from title to host because TitleMenuDisplayIn accepts the display command
// alone. The opened command and the host's state must both be those of the pad's configuration.
std::optional<std::string> Playthrough::TitleMenuPadKeys() {
    TitleMenu* title = TitleMenuIn(TitleMenu::kSettings);
    const TitleSettingsHost* host = title != nullptr ? title->settingsHost.get() : nullptr;
    if (host == nullptr || !host->isShown() || host->openedCommand() != TitleSettingsHost::kPadKeysCommand ||
        host->state() != TitleSettingsHost::kPadConfig)
        return std::nullopt;
    return fmt::format("the settings window shows the pad's key configuration (\"{}\")",
                       TitleSettingsHost::CaptionForCommand(TitleSettingsHost::kPadKeysCommand));
}

std::optional<std::string> Playthrough::TitleMenuSceneGroup() {
    if (TitleMenuIn(TitleMenu::kSceneGroup) == nullptr)
        return std::nullopt;
    return std::string("the title shows its Scenes group");
}

// Built once like TitleMenuStages, but on the stages up to "boot" instead of "title", since the
// menu watched here is a GroupedTitleMenu and not a TitleMenu.
const std::vector<Playthrough::RoadStage>& Playthrough::TitleGroupedStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("boot");
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            made.push_back({{name, title, what, frames}, seen});
        };
        add("tg-top", "the top group", "a click on the face to show the top group", 900,
            &Playthrough::TitleGroupedTop);
        add("tg-other", "the third group", "a click on Other to show the third group", 300,
            &Playthrough::TitleGroupedOther);
        add("tg-link", "the web link", "a click on the web link to open the site's address", 300,
            &Playthrough::TitleGroupedLink);
        add("tg-language", "the language page", "a click on Language to open the language page", 300,
            &Playthrough::TitleGroupedLanguage);
        add("tg-german", "another language", "a click on German's row to pick it", 300,
            &Playthrough::TitleGroupedOtherLanguage);
        add("tg-asked", "the language question", "a click on Decide to ask whether to change the language",
            300, &Playthrough::TitleGroupedLanguageAsked);
        add("tg-kept", "the language kept", "a click on the question's No to keep the language", 300,
            &Playthrough::TitleGroupedLanguageKept);
        add("tg-top-again", "the top group again", "a click on Back to close the page on the top group", 300,
            &Playthrough::TitleGroupedTopAgain);
        // Three clicks are covered by one stage: only the filter page at their end is observed, so
        // the groups passed on the way have no report of their own.
        add("tg-filter", "the display filter page", "Other, Settings and Display to open the filter page",
            300, &Playthrough::TitleGroupedFilter);
        add("tg-smooth", "smoothing on", "a click on the first choice to turn the smoothing on", 300,
            &Playthrough::TitleGroupedSmoothing);
        add("tg-sharp", "smoothing off", "a click on the second choice to turn it off again", 300,
            &Playthrough::TitleGroupedSharp);
        // The same observer as tg-top-again. The filter stages between them need the panel open,
        // which keeps the two closings apart.
        add("tg-left", "the page left", "a click on Back to close the page on the top group", 300,
            &Playthrough::TitleGroupedTopAgain);
        return made;
    }();
    return stages;
}

// Looks at the menu's state without the settings panel, which TitleGroupedTopAgain checks as well.
// The settings text gives the language and smoothing before any stage touches them, for comparison
// with later reports.
std::optional<std::string> Playthrough::TitleGroupedTop() {
    if (TitleGroupedIn(GroupedTitleMenu::kTopGroup) == nullptr)
        return std::nullopt;
    return "the grouped title shows its top group; " + TitleGroupedSettings();
}

std::optional<std::string> Playthrough::TitleGroupedOther() {
    if (TitleGroupedIn(GroupedTitleMenu::kThirdGroup) == nullptr)
        return std::nullopt;
    return std::string("the grouped title shows its third group");
}

// Opening the link leaves the menu in its third group, so the state can't show that the click
// worked. The evidence is a logged line, and the state check adds that the group stayed.
std::optional<std::string> Playthrough::TitleGroupedLink() {
    constexpr std::string_view opening = "Grouped title menu: opening ";
    if (TitleGroupedIn(GroupedTitleMenu::kThirdGroup) == nullptr)
        return std::nullopt;
    // Lines logged before the stage began are ignored, so an earlier opening can't satisfy it. The
    // address is whatever follows the 28 characters of the marker: found at position 0 the text is
    // cut from 28, found at 10 from 38. The first matching line wins.
    for (const auto& [frame, line] : lines_)
        if (const std::size_t at = line.find(opening); frame >= stageFrame_ && at != std::string::npos)
            return fmt::format("the web link opens {}, the third group staying",
                               line.substr(at + opening.size()));
    return std::nullopt;
}

// The page starts with its pending language equal to the configured one. Requiring that equality
// gives the next stage a known starting point.
std::optional<std::string> Playthrough::TitleGroupedLanguage() {
    const LanguagePage* page = TitleGroupedLanguageIn(LanguagePage::kChoosing);
    if (page == nullptr || page->pendingLanguage() != ConfigManager::Instance().GetLanguageId())
        return std::nullopt;
    return "the language page is open on the configured language; " + TitleGroupedSettings();
}

// Passes for any pending language that differs from the configured one, not for German in
// particular. With English (2) configured, a pending id other than 2 is enough; the report names
// the one picked.
std::optional<std::string> Playthrough::TitleGroupedOtherLanguage() {
    const LanguagePage* page = TitleGroupedLanguageIn(LanguagePage::kChoosing);
    if (page == nullptr || page->pendingLanguage() == ConfigManager::Instance().GetLanguageId())
        return std::nullopt;
    return fmt::format("{} ({}) is picked, not yet applied; {}",
                       LanguageCodes::GetDisplayName(page->pendingLanguage()), page->pendingLanguage(),
                       TitleGroupedSettings());
}

// The popup pointer is tested before shown() is called on it. The confirming state without a
// visible popup does not count as the question being asked.
std::optional<std::string> Playthrough::TitleGroupedLanguageAsked() {
    const LanguagePage* page = TitleGroupedLanguageIn(LanguagePage::kConfirming);
    if (page == nullptr || page->popup() == nullptr || !page->popup()->shown())
        return std::nullopt;
    return fmt::format("the page asks whether to change the language to {}",
                       LanguageCodes::GetDisplayName(page->pendingLanguage()));
}

// The page is in kChoosing while another language is merely picked too, so two more things are
// needed: the popup is gone, and the pending language equals the configured one again.
std::optional<std::string> Playthrough::TitleGroupedLanguageKept() {
    const LanguagePage* page = TitleGroupedLanguageIn(LanguagePage::kChoosing);
    if (page == nullptr || page->popup() != nullptr ||
        page->pendingLanguage() != ConfigManager::Instance().GetLanguageId())
        return std::nullopt;
    return "the question is closed, the page back on the configured language; " + TitleGroupedSettings();
}

// Serves tg-top-again and tg-left. A menu without a settings panel counts as closed; one that has
// a panel must have it in kClosed, so the top group showing behind an open page is not accepted.
std::optional<std::string> Playthrough::TitleGroupedTopAgain() {
    GroupedTitleMenu* menu = TitleGroupedIn(GroupedTitleMenu::kTopGroup);
    if (menu == nullptr ||
        (menu->settingsPanel && menu->settingsPanel->CurrentState() != SettingsPanel::kClosed))
        return std::nullopt;
    return "the settings panel is closed, the top group shown; " + TitleGroupedSettings();
}

// Accepts either choice and reports which one the page opened on: a true flag is the first, a
// false one the second.
std::optional<std::string> Playthrough::TitleGroupedFilter() {
    const DisplayFilterPage* page = TitleGroupedFilterShown();
    if (page == nullptr)
        return std::nullopt;
    return fmt::format("the display filter page is open on its {} choice; {}",
                       page->flag() ? "first" : "second", TitleGroupedSettings());
}

// The page's flag shows that the choice was taken and ScreenEffect that it reached the screen's
// setting. Both must be on, so a flag that changed without taking effect does not pass.
std::optional<std::string> Playthrough::TitleGroupedSmoothing() {
    const DisplayFilterPage* page = TitleGroupedFilterShown();
    if (page == nullptr || !page->flag() || !ScreenEffect::GetSmoothing())
        return std::nullopt;
    return "the first choice is taken; " + TitleGroupedSettings();
}

// The mirror of TitleGroupedSmoothing: flag and setting must both be off. It means something only
// after tg-smooth, since a page that opened with both off would meet the same condition.
std::optional<std::string> Playthrough::TitleGroupedSharp() {
    const DisplayFilterPage* page = TitleGroupedFilterShown();
    if (page == nullptr || page->flag() || ScreenEffect::GetSmoothing())
        return std::nullopt;
    return "the second choice is taken; " + TitleGroupedSettings();
}

// Continues from the "opening" stages, because the shop needs a running game with members and
// money, which the two title lists don't. TitleShopOpen has to be seen before TitleShopLearnt,
// which prints the money it stored.
const std::vector<Playthrough::RoadStage>& Playthrough::TitleShopStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            made.push_back({{name, title, what, frames}, seen});
        };
        add("ts-shop", "the shop", "the shop keeper's event to open the pointer shop on its buy list", 1800,
            &Playthrough::TitleShopOpen);
        add("ts-targets", "the members' slots",
            "two clicks on the Cleave scroll's row to show the members' slots", 300,
            &Playthrough::TitleShopTargets);
        add("ts-price", "the price", "a click on Ada's first slot and Decide to ask the scroll's price", 300,
            &Playthrough::TitleShopPrice);
        add("ts-learnt", "Cleave learnt", "the popup's decide to buy the scroll into Ada's slot", 300,
            &Playthrough::TitleShopLearnt);
        add("ts-left", "the shop left", "the Herb Tonic's row and Leave to end the visit and the event", 600,
            &Playthrough::TitleShopLeft);
        return made;
    }();
    return stages;
}

// An open shop with no goods is not accepted. On success it stores the current money, and its
// report gives what Ada's first slot held before the purchase, 0 if nothing.
std::optional<std::string> Playthrough::TitleShopOpen() {
    const ShopScreen* shop = TitleShopIn(ShopScreen::kBuy);
    if (shop == nullptr || shop->goods().empty())
        return std::nullopt;
    titleShopMoneyAtFirst = UserDataManager::Instance().GetMoney();
    return fmt::format("the pointer shop sells {} goods; Ada's first slot holds ability {}; money {}",
                       shop->goods().size(), TitleShopFirstMemberSlot(1), titleShopMoneyAtFirst);
}

std::optional<std::string> Playthrough::TitleShopTargets() {
    const ShopScreen* shop = TitleShopIn(ShopScreen::kEquipTarget);
    const EquipTargetList* list = shop != nullptr ? shop->equipTargetList() : nullptr;
    // A list object may exist while it is hidden, so it must also be active in the hierarchy,
    // which takes in its parent objects as well.
    if (list == nullptr || !list->gameObject()->activeInHierarchy())
        return std::nullopt;
    return fmt::format("the members' slot rows show {} slots that may take the scroll",
                       list->SelectableCount());
}

std::optional<std::string> Playthrough::TitleShopPrice() {
    const ShopScreen* shop = TitleShopIn(ShopScreen::kPurchase);
    const EquipTargetList* list = shop != nullptr ? shop->equipTargetList() : nullptr;
    // A null shop leaves the list null, so testing the list first is what allows shop to be
    // dereferenced in the next test. The list is needed for the report too, as it keeps the chosen
    // member, slot and held item while the popup is up.
    if (list == nullptr || shop->purchasePopup() == nullptr ||
        !shop->purchasePopup()->gameObject()->activeInHierarchy())
        return std::nullopt;
    return fmt::format("the price is asked for member {}'s slot {} (holding item {})",
                       list->chosenCharacterId(), list->chosenSlotNumber(), list->chosenEquippedItemId());
}

// Three signs must agree: the shop is back on its buy list, the purchase was logged, and slot 1 of
// the first member's table holds ability 18. The log shows the sale and the slot shows that the
// scroll went where it was meant to. The money is reported, not tested.
std::optional<std::string> Playthrough::TitleShopLearnt() {
    if (TitleShopIn(ShopScreen::kBuy) == nullptr || !Seen("Shop: bought 1 x Cleave") ||
        TitleShopFirstMemberSlot(1) != kTitleShopCleave)
        return std::nullopt;
    return fmt::format("Ada's first slot holds Cleave (ability {}); money {} (at first {})", kTitleShopCleave,
                       UserDataManager::Instance().GetMoney(), titleShopMoneyAtFirst);
}

std::optional<std::string> Playthrough::TitleShopLeft() {
    // The shop is searched for directly because TitleShopIn returns null for an open shop in a
    // different state too, which would pass for a closed one.
    const ShopScreen* shop = eng::FindObjectOfType<ShopScreen>();
    // A shop that no longer exists and one that exists but is closed both count as left. The
    // event's closing line is required as well, since the screen can be closed while its event is
    // still running.
    if ((shop != nullptr && shop->isOpen()) || !Seen("Event 'emberford_shop' ended"))
        return std::nullopt;
    return "the shop is closed and its event ended; " + DescribeBelongings();
}

}  // namespace game
