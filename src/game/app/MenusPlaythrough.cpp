// The options pages (a script with the line `stages options-pages`): the stages of a new game as far as its
// opening scene, then the field menu's options page taken row by row as a player new to the game tries it.
// The quit row asks first and its No keeps the game running; the keyboard's key configuration binds E to
// decide, shows its view of the bindings and comes back from it, and its reset question puts every key back;
// the pad's key configuration (a pad connected) gives a button to another action and its reset puts the pad
// back too. The menu closes with the bindings as a new game has them.
//
// The options tabs (`stages options-tabs`): the pointer-driven field menu's options page by the mouse. Its
// third tab's two switches are turned and applied; the header's button goes back to the tabs; the leave tab
// asks whether to go back to the title, its No stays, its Yes leaves for the title.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/app/Playthrough.h"
#include "game/menu/items/EquipmentMemberPage.h"
#include "game/menu/items/EquipmentScreen.h"
#include "game/menu/items/OptionPage.h"
#include "game/menu/items/OptionPageSet.h"
#include "game/menu/items/OptionsScreen.h"
#include "game/menu/options/KeyConfigPanel.h"
#include "game/menu/options/KeyConfigRow.h"
#include "game/menu/options/MenuOptionsScreen.h"
#include "game/menu/options/OptionRow.h"
#include "game/state/save/OptionsFile.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputBinding.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/PlatformInfo.h"

namespace game {

namespace {

// The stage checks pass these texts to Seen(), which makes their wording part of the stage
// conditions. A reworded line in the menu code needs the same change here, or the stages that ask
// for it stop being reached.
constexpr const char* kMenusOptionsPageLine = "Menu: page 7 shown";
constexpr const char* kMenusReboundLine = "KeyConfigPanel: E bound to Decide (keyboard)";
constexpr const char* kMenusFileWrittenLine = "KeyConfigPanel: the options file written";

// The field menu's options page while it is shown, or null.
options::MenuOptionsScreen* MenusOptionsScreen() {
    // The lookup is the whole test here: unlike the pointer-driven page below, no transparency or
    // state is checked, so callers add their own conditions, such as a popup or a seen line.
    return eng::FindObjectOfType<options::MenuOptionsScreen>();
}

// The key configuration panel while it is shown over the page, or null.
options::KeyConfigPanel* MenusKeyPanel() {
    return eng::FindObjectOfType<options::KeyConfigPanel>();
}

// Gives the option id of the row under the cursor, or -1 when the index is out of range or the row
// reference is empty. The id identifies a row by what it does, so a check on it doesn't depend on
// where the row stands in the list.
std::int32_t MenusCursorOption(const options::MenuOptionsScreen& screen) {
    const std::int32_t index = screen.cursorIndex();
    // The range tests come before the row is read, as the last operand indexes the vector. With 5
    // rows, -1 and 5 both end here before rows[index] is evaluated.
    if (index < 0 || static_cast<std::size_t>(index) >= screen.rows.size() || !screen.rows[index])
        return -1;
    return screen.rows[static_cast<std::size_t>(index)]->optionId;
}

// The keyboard keys of decide in the live table ("Return", "E"; "none").
std::string MenusDecideKeys() {
    // This reads the live configuration and not the panel, so the text shows the bindings in
    // force. A missing action, an empty pointer and an empty list all read as "none".
    const KeyTable& table = ConfigManager::Instance().KeyBindings();
    const auto found = table.find(InputAction::Decide.id());
    if (found == table.end() || !found->second || found->second->empty())
        return "none";
    std::string keys;
    // The separator goes in front of a name once something is already there: Return and then E
    // give "Return", then "Return, E", with no comma left at the end.
    for (const InputBinding& binding : *found->second)
        keys += (keys.empty() ? "" : ", ") + eng::KeyCodeName(static_cast<eng::KeyCode>(binding.keyCode));
    return keys;
}

// Compares the live keyboard table with the default one through the text that OptionsFile writes
// for them. Both sides go through the same writer, so equal means equal as saved. Pad buttons are
// compared separately, in MenusPadChanges.
bool MenusKeysAsNew() {
    return OptionsFile::WriteBindings(ConfigManager::Instance().KeyBindings()) ==
           OptionsFile::WriteBindings(KeyBindingSetup::DefaultKeyTable());
}

// The pad table of this platform against a new game's: the actions whose buttons differ ("Decide 0 -> 3"),
// empty while they are the same.
std::vector<std::string> MenusPadChanges() {
    const int type = PlatformInfo::GetPlatformValue();
    const PadLayout defaults = KeyBindingSetup::DefaultPadTable(type);
    const auto& tables = ConfigManager::Instance().DeviceKeyCodes();
    const auto table = tables.find(type);
    std::vector<std::string> changes;
    // A platform without a live pad table counts as unchanged, so an empty result can mean either
    // equal tables or no table to compare.
    if (table == tables.end())
        return changes;
    // Two passes are needed because neither table need hold all the actions of the other. Take
    // defaults of Decide 0 and Cancel 1 against a live table of Decide 3 and Menu 2: this pass
    // gives "Decide 0 -> 3" and "Menu none -> 2", and the next one adds "Cancel 1 -> none".
    for (const auto& [id, button] : table->second) {
        const auto was = defaults.find(id);
        if (was == defaults.end() || was->second != button)
            changes.push_back(fmt::format(
                "{} {} -> {}", ActionIdName(id),
                was == defaults.end() ? std::string("none") : std::to_string(was->second), button));
    }
    // Looks just for actions that the live table has lost; those with a different button were
    // reported by the first pass and would otherwise appear twice.
    for (const auto& [id, button] : defaults)
        if (table->second.find(id) == table->second.end())
            changes.push_back(fmt::format("{} {} -> none", ActionIdName(id), button));
    return changes;
}

// The pointer-driven options page while it is shown (the menu builds it hidden: see-through and off the
// screen), or null.
OptionsScreen* MenusTabsScreen() {
    OptionsScreen* screen = eng::FindObjectOfType<OptionsScreen>();
    // Anything short of full opacity counts as hidden, so a page that is still fading in doesn't
    // meet a stage early. Callers may rely on a non-null result being fully opaque.
    if (screen == nullptr || !screen->canvasGroup || screen->canvasGroup->alpha() < 1.0f)
        return nullptr;
    return screen;
}

// The kind of the page the pointer-driven options page shows (0 for none).
std::int32_t MenusPageKind(const OptionsScreen& screen) {
    // Both the page set and its current page may be absent; 0 covers either case. A caller that
    // has compared the result with a kind other than 0 therefore knows that both pointers are set.
    const items::OptionPage* page = screen.pageSet ? screen.pageSet->currentPage() : nullptr;
    return page != nullptr ? page->pageKind : 0;
}

// The third page's two switches as the configuration holds them ("on, off").
std::string MenusSwitches() {
    // The text serves as a snapshot as well as a report: MenusTabsShown keeps it and
    // MenusSwitchesApplied compares a later one with it, so a change of format must affect both
    // readings alike.
    const ConfigManager& config = ConfigManager::Instance();
    return fmt::format("switch 4 {}, switch 5 {}", config.GetSwitch4() ? "on" : "off",
                       config.GetSwitch5() ? "on" : "off");
}

// The member the pointer-driven equipment page's header names, or "" while the page is not shown (the menu
// builds it see-through).
std::string MenusEquipMember() {
    const items::EquipmentScreen* screen = eng::FindObjectOfType<items::EquipmentScreen>();
    // The tests run from the screen inwards, each guarding the next dereference. The name is read
    // from the header's text, so comparing it with the party's data shows that the page itself has
    // changed member.
    if (screen == nullptr || !screen->canvasGroup || screen->canvasGroup->alpha() < 1.0f ||
        !screen->memberPage || !screen->memberPage->header || !screen->memberPage->header->nameText)
        return "";
    return screen->memberPage->header->nameText->text();
}

}  // namespace

// The list is built once, on the first call, and later calls return a reference to the same
// vector. It starts with the road's stages through "opening" and adds its own after them. A stage
// pairs its descriptions with a check that returns nullopt while its condition is unmet, and a
// line of facts once it holds.
const std::vector<Playthrough::RoadStage>& Playthrough::MenusEquipStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        // The order matters: the first stage records the gear in menusGear_, and the automatic
        // equipping is judged against that record. The return to the first member comes in between
        // because the gear compared is that member's.
        const std::vector<RoadStage> own = {
            {{"equip-page", "the equipment page",
              "the pointer-driven equipment page to show the first member", 1800},
             &Playthrough::MenusEquipShown},
            {{"next-member", "the next member", "the header's next arrow to show the second member", 600},
             &Playthrough::MenusEquipNext},
            {{"first-again", "the first member again", "the header's previous arrow to show the first member",
              600},
             &Playthrough::MenusEquipFirstAgain},
            {{"auto-equipped", "equipped automatically",
              "the automatic equipping to change the first member's gear", 600},
             &Playthrough::MenusEquipAutoOn},
            {{"equip-closed", "the menu closed", "the back button to close the menu", 600},
             &Playthrough::MenusEquipClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

// Finds gear by member name and returns a copy, so the result outlives the list that PartyGear()
// yields. If two members shared a name, the first would be taken; an unknown name gives nullopt.
std::optional<Playthrough::Gear> Playthrough::MenusGearOf(const std::string& member) {
    for (const Gear& gear : PartyGear())
        if (gear.name == member)
            return gear;
    return std::nullopt;
}

// Turns slots and attack into one line that is also used for comparison: a different item in a
// slot or a different attack value gives a different text. A member without slots reads "none".
std::string Playthrough::MenusDescribeGear(const Gear& gear) {
    std::vector<std::string> slots;
    for (const auto& [slot, item] : gear.slots)
        slots.push_back(fmt::format("{} {}", slot, item));
    return fmt::format("{}'s slots: {}; attack {}", gear.name, slots.empty() ? "none" : Joined(slots),
                       gear.attack);
}

std::optional<std::string> Playthrough::MenusEquipShown() {
    const std::vector<Member> party = Party();
    // The empty test has to precede front(), which is undefined on an empty vector. A hidden page
    // gives "" as its member, which fails to match a named first member, so the stage keeps
    // waiting.
    if (MenuClosed() || party.empty() || MenusEquipMember() != party.front().name)
        return std::nullopt;
    const std::optional<Gear> first = MenusGearOf(party.front().name);
    if (!first)
        return std::nullopt;
    // Records the gear before the automatic equipping; MenusEquipAutoOn uses it as its baseline
    // and reports it as the "at first" state.
    menusGear_ = MenusDescribeGear(*first);
    return fmt::format("the page shows {}; {}", first->name, menusGear_);
}

std::optional<std::string> Playthrough::MenusEquipNext() {
    const std::vector<Member> party = Party();
    // Index 1 is read only in a party of two or more. A party of one leaves the value empty, and
    // the condition then stays unmet.
    const std::optional<Gear> second = party.size() > 1 ? MenusGearOf(party[1].name) : std::nullopt;
    if (!second || MenusEquipMember() != second->name)
        return std::nullopt;
    return fmt::format("the page shows {}; {}", second->name, MenusDescribeGear(*second));
}

// Judges by the party's gear and not by the page: the stage is met once the first member's
// description differs from menusGear_. Run before MenusEquipShown has filled that baseline, it
// would take any description for a change.
std::optional<std::string> Playthrough::MenusEquipAutoOn() {
    const std::vector<Member> party = Party();
    const std::optional<Gear> first = party.empty() ? std::nullopt : MenusGearOf(party.front().name);
    if (!first)
        return std::nullopt;
    const std::string now = MenusDescribeGear(*first);
    if (now == menusGear_)
        return std::nullopt;
    return fmt::format("{} is equipped automatically: {} (at first {}); {}", first->name, now, menusGear_,
                       DescribeItems(Items()));
}

// Checks the header's name again but leaves menusGear_ alone, so the baseline stays the one taken
// when the page first appeared.
std::optional<std::string> Playthrough::MenusEquipFirstAgain() {
    const std::vector<Member> party = Party();
    const std::optional<Gear> first = party.empty() ? std::nullopt : MenusGearOf(party.front().name);
    if (!first || MenusEquipMember() != first->name)
        return std::nullopt;
    return fmt::format("the page shows {} again", first->name);
}

std::optional<std::string> Playthrough::MenusEquipClosed() {
    // Both the close line and the menu's present state are required, so neither a closed state
    // without that line nor a line from a menu that is open again is enough.
    if (!Seen("Menu: closed") || !MenuClosed())
        return std::nullopt;
    return std::string("the menu is closed; ") + DescribeBelongings();
}

const std::vector<Playthrough::RoadStage>& Playthrough::MenusTabStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        // MenusLeaveAsked serves two stages. MenusLeaveDeclined between them requires the popup to
        // be closed, so a question still open from the first asking can't pass for the second.
        const std::vector<RoadStage> own = {
            {{"tabs-shown", "the options tabs", "the pointer-driven options page to show its tabs", 1800},
             &Playthrough::MenusTabsShown},
            {{"third-page", "the third page", "a click on the third tab to show its page", 600},
             &Playthrough::MenusThirdPage},
            {{"switches-applied", "the switches applied", "the third page's apply to change its switches",
              900},
             &Playthrough::MenusSwitchesApplied},
            {{"tabs-again", "the tabs again", "the header's button to bring back the tabs", 600},
             &Playthrough::MenusTabsAgain},
            {{"leave-asked", "the leave question", "the leave tab to ask whether to go to the title", 600},
             &Playthrough::MenusLeaveAsked},
            {{"leave-declined", "the page kept", "the question's No, the page still shown", 600},
             &Playthrough::MenusLeaveDeclined},
            {{"leave-asked-again", "the leave question again", "the leave tab to ask again", 600},
             &Playthrough::MenusLeaveAsked},
            {{"title-again", "the title again", "the question's Yes to lead back to the title", 1800},
             &Playthrough::MenusBackAtTitle},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenusTabsShown() {
    OptionsScreen* screen = MenusTabsScreen();
    if (screen == nullptr || MenuClosed() || screen->CurrentState() != OptionsScreen::kTabMode)
        return std::nullopt;
    // Keeps the switches as they stand before the player turns them; the apply stage needs this as
    // its starting point.
    menusSwitches_ = MenusSwitches();
    return fmt::format("the options page in tab mode, {} tabs, page {} shown; {}", screen->tabs.size(),
                       MenusPageKind(*screen), menusSwitches_);
}

std::optional<std::string> Playthrough::MenusThirdPage() {
    OptionsScreen* screen = MenusTabsScreen();
    if (screen == nullptr || screen->CurrentState() != OptionsScreen::kPageMode ||
        MenusPageKind(*screen) != 3)
        return std::nullopt;
    // The page set and current page are used without a null test here because MenusPageKind
    // returned 3, and it returns 0 when either is absent.
    return fmt::format("page 3 in page mode, {} rows", screen->pageSet->currentPage()->rows.size());
}

// Compares the configuration with the kept snapshot, whatever the page shows. A change in one
// switch is enough: "switch 4 on, switch 5 off" becoming "switch 4 off, switch 5 off" meets it.
std::optional<std::string> Playthrough::MenusSwitchesApplied() {
    const std::string now = MenusSwitches();
    if (now == menusSwitches_)
        return std::nullopt;
    const std::string facts = fmt::format("{} -> {}", menusSwitches_, now);
    // Moves the snapshot forward, so another call reports a further change and not the same one
    // again.
    menusSwitches_ = now;
    return facts;
}

std::optional<std::string> Playthrough::MenusTabsAgain() {
    OptionsScreen* screen = MenusTabsScreen();
    if (screen == nullptr || screen->CurrentState() != OptionsScreen::kTabMode)
        return std::nullopt;
    return fmt::format("tab mode again, page {} shown; {}", MenusPageKind(*screen), MenusSwitches());
}

std::optional<std::string> Playthrough::MenusLeaveAsked() {
    OptionsScreen* screen = MenusTabsScreen();
    if (screen == nullptr || !screen->IsPopupOpen())
        return std::nullopt;
    return fmt::format("the leave question is open over page {}", MenusPageKind(*screen));
}

// Requires the page to be still fully shown with its popup closed, which tells a No from leaving
// the page. The same state holds before the question opens, so the check has meaning only after
// MenusLeaveAsked.
std::optional<std::string> Playthrough::MenusLeaveDeclined() {
    OptionsScreen* screen = MenusTabsScreen();
    if (screen == nullptr || screen->IsPopupOpen())
        return std::nullopt;
    return fmt::format("the question closed, the options page still shown in state {}",
                       screen->CurrentState());
}

std::optional<std::string> Playthrough::MenusBackAtTitle() {
    // The options page's own line must come first, which ties the title to the Yes answer;
    // TitleShownAgain then decides whether the title is up and supplies the facts.
    if (!Seen("Options: back to the title"))
        return std::nullopt;
    return TitleShownAgain();
}

const std::vector<Playthrough::RoadStage>& Playthrough::MenusStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        // The keyboard and the pad are each changed and then restored before the menu closes,
        // because the last check accepts only a new game's bindings. The pad stages need a live
        // pad table, as without one MenusPadChanges reports no change.
        const std::vector<RoadStage> own = {
            {{"options-page", "the options page", "the field menu's options page to show", 1800},
             &Playthrough::MenusOptionsShown},
            {{"quit-asked", "the quit question", "the quit row's question to open over the page", 600},
             &Playthrough::MenusQuitAsked},
            {{"quit-declined", "the game kept", "the quit question answered No, the page still shown", 600},
             &Playthrough::MenusQuitDeclined},
            {{"key-rebound", "a key rebound", "the keyboard's key configuration to bind E to decide", 900},
             &Playthrough::MenusKeyRebound},
            {{"key-view", "the bindings' view", "the keyboard's view of its bindings to show", 900},
             &Playthrough::MenusKeyView},
            {{"key-list-again", "the key list again", "the view's cancel to bring back the key list", 600},
             &Playthrough::MenusKeyListAgain},
            {{"key-reset-asked", "the reset question", "the keyboard's reset question to open", 600},
             &Playthrough::MenusKeyResetAsked},
            {{"keys-restored", "the keys restored", "the keyboard's bindings to be a new game's again", 600},
             &Playthrough::MenusKeysRestored},
            {{"pad-rebound", "a pad button rebound", "the pad's key configuration to give a button away",
              900},
             &Playthrough::MenusPadRebound},
            {{"pad-restored", "the pad restored", "the pad's reset to put its buttons back", 900},
             &Playthrough::MenusPadRestored},
            {{"options-closed", "the menu closed", "the menu to close with the bindings as they were", 900},
             &Playthrough::MenusOptionsClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenusOptionsShown() {
    options::MenuOptionsScreen* screen = MenusOptionsScreen();
    // The page object alone isn't enough; the line that page 7 was shown must have been seen too.
    // The facts include the decide keys, which gives a reading from before the rebinding to
    // compare later reports with.
    if (screen == nullptr || !Seen(kMenusOptionsPageLine))
        return std::nullopt;
    return fmt::format("the options page shows {} rows, the cursor on {}; decide on {}", screen->rows.size(),
                       OptionsCursorRow(*screen), MenusDecideKeys());
}

std::optional<std::string> Playthrough::MenusQuitAsked() {
    options::MenuOptionsScreen* screen = MenusOptionsScreen();
    // An open popup could belong to another row, so the cursor must also stand on the quit option.
    // MenusCursorOption's -1 for no row keeps a lost cursor from being taken for it.
    if (screen == nullptr || !screen->IsPopupOpen() ||
        MenusCursorOption(*screen) != options::OptionsScreen::kQuitGame)
        return std::nullopt;
    return fmt::format("the question is open over {}", OptionsCursorRow(*screen));
}

// A page without a popup is also the state before the question, so this proves the No answer only
// when it follows MenusQuitAsked.
std::optional<std::string> Playthrough::MenusQuitDeclined() {
    options::MenuOptionsScreen* screen = MenusOptionsScreen();
    if (screen == nullptr || screen->IsPopupOpen())
        return std::nullopt;
    return fmt::format("the question closed, the game runs on: the options page still on {}",
                       OptionsCursorRow(*screen));
}

std::optional<std::string> Playthrough::MenusKeyRebound() {
    options::KeyConfigPanel* panel = MenusKeyPanel();
    // The signs cover different steps: the panel is back on its list, the bind and file lines were
    // seen, and the live table really differs from the defaults. The lines alone wouldn't show
    // that the change is still in force.
    if (panel == nullptr || panel->currentState() != options::KeyConfigPanel::kKeyList ||
        !Seen(kMenusReboundLine) || !Seen(kMenusFileWrittenLine) || MenusKeysAsNew())
        return std::nullopt;
    return fmt::format("decide on {} (the options file written); the key list again, the cursor on row {}",
                       MenusDecideKeys(), panel->cursorIndex());
}

std::optional<std::string> Playthrough::MenusKeyView() {
    options::KeyConfigPanel* panel = MenusKeyPanel();
    if (panel == nullptr || panel->currentState() != options::KeyConfigPanel::kKeyView)
        return std::nullopt;
    std::int32_t shown = 0;
    // Counts rows by their own active flag and skips empty references. Of 12 entries with 1 empty
    // and 3 switched off, 8 are reported.
    for (const eng::Ref<options::KeyConfigRow>& row : panel->keyViewRows)
        if (row && row->gameObject()->activeSelf())
            ++shown;
    return fmt::format("the keyboard's view shows {} binding rows", shown);
}

// The key list is also the state before the view was opened, so this shows a return from it only
// after MenusKeyView has been met.
std::optional<std::string> Playthrough::MenusKeyListAgain() {
    options::KeyConfigPanel* panel = MenusKeyPanel();
    if (panel == nullptr || panel->currentState() != options::KeyConfigPanel::kKeyList)
        return std::nullopt;
    return fmt::format("the key list again, the cursor on row {} of {}", panel->cursorIndex(),
                       panel->keyRows.size());
}

// Tests for the open question and not for its answer. The decide keys in the report show what is
// bound while the question waits.
std::optional<std::string> Playthrough::MenusKeyResetAsked() {
    options::KeyConfigPanel* panel = MenusKeyPanel();
    if (panel == nullptr || panel->currentState() != options::KeyConfigPanel::kKeyReset)
        return std::nullopt;
    return fmt::format("the reset question is open (row {}); decide on {}", panel->cursorIndex(),
                       MenusDecideKeys());
}

std::optional<std::string> Playthrough::MenusKeysRestored() {
    options::KeyConfigPanel* panel = MenusKeyPanel();
    if (panel == nullptr || panel->currentState() != options::KeyConfigPanel::kKeyList || !MenusKeysAsNew())
        return std::nullopt;
    // Unrestored keys are merely waited for, but restored keys without the file line count as a
    // failure: the live table would be right while nothing showed that the reset was saved. The
    // line must therefore have been seen by the time the list is back with default keys.
    if (!Seen(kMenusFileWrittenLine)) {
        Stop("failed: the keyboard's bindings were reset without the options file written");
        return std::nullopt;
    }
    return fmt::format(
        "the bindings are a new game's again, decide on {} (the options file written); the "
        "cursor on row {}",
        MenusDecideKeys(), panel->cursorIndex());
}

std::optional<std::string> Playthrough::MenusPadRebound() {
    options::KeyConfigPanel* panel = MenusKeyPanel();
    if (panel == nullptr || panel->currentState() != options::KeyConfigPanel::kPadList ||
        !Seen(kMenusFileWrittenLine))
        return std::nullopt;
    // Any difference from the default pad table will do, whichever action or button it concerns;
    // the report then names all the differences found.
    const std::vector<std::string> changes = MenusPadChanges();
    if (changes.empty())
        return std::nullopt;
    return fmt::format("the pad list again; the pad's buttons: {} (the options file written)",
                       Joined(changes));
}

std::optional<std::string> Playthrough::MenusPadRestored() {
    options::KeyConfigPanel* panel = MenusKeyPanel();
    // The reverse of MenusPadRebound: same list and same file line, but no differences left. As
    // the pad list looks the same before and after the reset, the table comparison is what tells
    // them apart.
    if (panel == nullptr || panel->currentState() != options::KeyConfigPanel::kPadList ||
        !MenusPadChanges().empty() || !Seen(kMenusFileWrittenLine))
        return std::nullopt;
    return fmt::format("the pad's buttons are a new game's again; the cursor on row {}",
                       panel->cursorIndex());
}

std::optional<std::string> Playthrough::MenusOptionsClosed() {
    if (!Seen("Menu: closed") || !MenuClosed())
        return std::nullopt;
    // Checked once the menu is closed, and for both devices. A leftover difference here is
    // reported through Stop as a failure and not waited out, unlike the unmet conditions above.
    if (!MenusKeysAsNew() || !MenusPadChanges().empty()) {
        Stop("failed: the menu closed with bindings other than a new game's");
        return std::nullopt;
    }
    return fmt::format("the menu is closed; decide on {}, the pad as a new game has it", MenusDecideKeys());
}

// Describes the row under the cursor for the reports, using the same guards as MenusCursorOption
// but giving "no row" in place of -1. The row number counts from 0, as the cursor does: the third
// row, with option id 5 and label Sound, gives: row 2 (option 5 "Sound").
std::string Playthrough::OptionsCursorRow(const options::MenuOptionsScreen& screen) {
    const std::int32_t index = screen.cursorIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= screen.rows.size() || !screen.rows[index])
        return "no row";
    const options::OptionRow& row = *screen.rows[static_cast<std::size_t>(index)];
    // A row without a view or label text is still reported, with an empty label between the
    // quotes, so its index and option id aren't lost.
    const std::string label = row.view && row.view->labelText ? row.view->labelText->text() : std::string();
    return fmt::format("row {} (option {} \"{}\")", index, row.optionId, label);
}

}  // namespace game
