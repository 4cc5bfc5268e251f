// The menu screens' last paths: the grouped title's store link clicked on its face and its news button
// clicked over the Scenes group, and the field menu's options page quitting the game by its quit row's Yes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/platform/Application.h"
#include "game/app/Playthrough.h"
#include "game/menu/options/MenuOptionsScreen.h"
#include "game/menu/options/OptionRow.h"
#include "game/menu/options/OptionsScreen.h"
#include "game/menu/owned/ItemMenuScreen.h"
#include "game/menu/owned/ItemTargetPicker.h"
#include "game/menu/popups/GroupedTitleMenu.h"
#include "game/menu/popups/GroupedTitleMenuParts.h"
#include "game/menu/save/WebPagePopup.h"
#include "game/ui/widgets/LabeledButton.h"

namespace game {

namespace {

// The trailing space is part of the match: MenuScreensStoreOpened cuts this many characters off
// the found text, so what remains starts right at the address. With the match at position 0, the
// address is read from position 28. The wording must stay identical to the logged line, or the
// store stage finds nothing.
constexpr std::string_view kMenuScreensOpeningLine = "Grouped title menu: opening ";
constexpr const char* kMenuScreensOptionsPageLine = "Menu: page 7 shown";

// The grouped title in `state`, or null.
GroupedTitleMenu* MenuScreensTitleIn(std::int32_t state) {
    GroupedTitleMenu* menu = eng::FindObjectOfType<GroupedTitleMenu>();
    // The whole conjunction is the condition of the ?:, so a menu in another state gives null just
    // as a missing one does. Callers therefore need only one null test to know both that the title
    // exists and which group it shows.
    return menu != nullptr && menu->CurrentState() == state ? menu : nullptr;
}

// Whether the grouped title shows its store link on the face.
bool MenuScreensLinkShown(const GroupedTitleMenu& menu) {
    const GroupedTitleMenuParts* parts = menu.view.get();
    // A link button that exists but is inactive or disabled counts as not shown, and so does a
    // title whose view is unset.
    return parts != nullptr && parts->linkButton && parts->linkButton->isActiveAndEnabled();
}

// The field menu's options page, or null.
options::MenuOptionsScreen* MenuScreensOptions() {
    return eng::FindObjectOfType<options::MenuOptionsScreen>();
}

// The option the page's cursor is on (-1 off the rows).
std::int32_t MenuScreensCursorOption(const options::MenuOptionsScreen& screen) {
    const std::int32_t index = screen.cursorIndex();
    // The order of the tests matters: the range is checked before the row is read, and the row's
    // own null check comes last. With five rows, index 5 gives -1 without touching the vector, and
    // index 4 gives -1 only if that row is empty.
    if (index < 0 || static_cast<std::size_t>(index) >= screen.rows.size() || !screen.rows[index])
        return -1;
    // The option's id is returned, not the row's index, so callers can compare it with constants
    // such as kQuitGame wherever the row stands on the page.
    return screen.rows[static_cast<std::size_t>(index)]->optionId;
}

// The key-driven item page's target picker choosing one member, or null.
const owned::ItemTargetPicker* MenuScreensPickerChoosing() {
    const owned::ItemMenuScreen* screen = eng::FindObjectOfType<owned::ItemMenuScreen>();
    const owned::ItemTargetPicker* picker = screen != nullptr ? screen->picker.get() : nullptr;
    // A picker that exists in any state other than kChooseOne is reported as null, so the picker
    // stages can read its cursor without checking the state themselves.
    return picker != nullptr && picker->state() == owned::ItemTargetPicker::kChooseOne ? picker : nullptr;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::MenuScreensLinkStages() {
    // The list is built on the first call and kept for the rest of the program, so the returned
    // reference stays valid.
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("boot");
        // The order carries meaning. The store check needs the title still on its face, so it has
        // to come before the click that shows the top group, and the news checks both need the
        // Scenes group already open.
        const std::vector<RoadStage> own = {
            {{"pm-face", "the title's face", "the grouped title's face to show its store link", 900},
             &Playthrough::MenuScreensFace},
            {{"pm-store", "the store link", "a click on the store link to open the store's address", 300},
             &Playthrough::MenuScreensStoreOpened},
            {{"pm-top", "the top group", "a click on the face to show the top group", 300},
             &Playthrough::MenuScreensTopGroup},
            {{"pm-scenes", "the Scenes group", "a click on Scenes to show the second group", 300},
             &Playthrough::MenuScreensScenesGroup},
            {{"pm-news", "the news over the Scenes group", "a click on the news button to open the notice",
              300},
             &Playthrough::MenuScreensNewsOverScenes},
            {{"pm-news-closed", "the news closed", "the notice's Close to hide it over the Scenes group",
              300},
             &Playthrough::MenuScreensNewsClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

const std::vector<Playthrough::RoadStage>& Playthrough::MenuScreensQuitStages() {
    static const std::vector<RoadStage> stages = [] {
        // These stages start from a game in progress, because the options page belongs to the
        // field menu; the title's list above needs only the stages through "boot".
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"pm-options", "the options page", "the field menu's options page to show", 1800},
             &Playthrough::MenuScreensOptionsShown},
            {{"pm-quit-asked", "the quit question", "the quit row's question to open over the page", 600},
             &Playthrough::MenuScreensQuitAsked},
            {{"pm-quit", "the game quit", "the question's Yes to quit the game", 600},
             &Playthrough::MenuScreensQuit},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

const std::vector<Playthrough::RoadStage>& Playthrough::MenuScreensPickerStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        // Pointing and clicking are separate stages because the same panel is clicked twice: the
        // first click may only move the cursor, the second asks for the item.
        const std::vector<RoadStage> own = {
            {{"pm-picker", "the target picker", "the Herb Tonic's target picker to open on the first member",
              1800},
             &Playthrough::MenuScreensPickerOpen},
            {{"pm-pointed", "a member pointed",
              "a click on the second member's panel to move the cursor to it", 300},
             &Playthrough::MenuScreensPickerPointed},
            {{"pm-clicked", "the pointed member clicked",
              "a second click on that panel to use the tonic on the member (refused at full health)", 300},
             &Playthrough::MenuScreensPickerClicked},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenuScreensPickerOpen() {
    const owned::ItemTargetPicker* picker = MenuScreensPickerChoosing();
    // At least two selectable members are required because the next stage clicks the second one.
    // With a single member this stage is never met.
    if (picker == nullptr || picker->cursorIndex() != 0 || picker->selectableCount() < 2)
        return std::nullopt;
    // Taken before either click, this is the baseline that MenuScreensPickerClicked compares the
    // bag with.
    pickerCounts_ = ItemCounts();
    return fmt::format("the picker of item {} chooses one of {} members, the cursor on the first; {}",
                       picker->itemId(), picker->selectableCount(), DescribeParty(Party()));
}

std::optional<std::string> Playthrough::MenuScreensPickerPointed() {
    const owned::ItemTargetPicker* picker = MenuScreensPickerChoosing();
    // An "Item: " line here would mean the first click had already asked for the item, so the
    // stage is not met even with the cursor on the second member.
    if (picker == nullptr || picker->cursorIndex() != 1 || Seen("Item: "))
        return std::nullopt;
    return "the click moved the cursor to the second member, nothing used; " + DescribeParty(Party());
}

std::optional<std::string> Playthrough::MenuScreensPickerClicked() {
    const owned::ItemTargetPicker* picker = MenuScreensPickerChoosing();
    if (picker == nullptr || picker->cursorIndex() != 1)
        return std::nullopt;
    // The frame test skips lines logged before this stage began, and the first later match is
    // reported from "Item: " onward, dropping any text before it. The bag comparison only chooses
    // the wording: a changed bag still completes the stage and is reported as "changed".
    for (const auto& [frame, line] : lines_)
        if (const std::size_t at = line.find("Item: "); frame >= stageFrame_ && at != std::string::npos)
            return fmt::format(
                "the click asked for the tonic on the member: \"{}\"; the picker stays on the second "
                "member, the bag {}",
                line.substr(at), ItemCounts() == pickerCounts_ ? "as it was" : "changed");
    return std::nullopt;
}

std::optional<std::string> Playthrough::MenuScreensFace() {
    GroupedTitleMenu* menu = MenuScreensTitleIn(GroupedTitleMenu::kSplash);
    if (menu == nullptr || !MenuScreensLinkShown(*menu))
        return std::nullopt;
    return std::string("the grouped title is on its face with the store link shown");
}

std::optional<std::string> Playthrough::MenuScreensStoreOpened() {
    // The empty check also guards the back() call below, which needs at least one opened address.
    if (MenuScreensTitleIn(GroupedTitleMenu::kSplash) == nullptr || eng::Application::openedUrls().empty())
        return std::nullopt;
    // The opened addresses carry no frame here, so it is the logged line, limited to this stage's
    // frames, that ties the opening to this click. The report gives both the logged address and
    // the last one handed to the application, without comparing them.
    for (const auto& [frame, line] : lines_)
        if (const std::size_t at = line.find(kMenuScreensOpeningLine);
            frame >= stageFrame_ && at != std::string::npos)
            return fmt::format(
                "the store link opens {} (the address the application was given: {}), the "
                "title still on its face",
                line.substr(at + kMenuScreensOpeningLine.size()), eng::Application::openedUrls().back());
    return std::nullopt;
}

std::optional<std::string> Playthrough::MenuScreensTopGroup() {
    if (MenuScreensTitleIn(GroupedTitleMenu::kTopGroup) == nullptr)
        return std::nullopt;
    return std::string("the grouped title shows its top group");
}

std::optional<std::string> Playthrough::MenuScreensScenesGroup() {
    GroupedTitleMenu* menu = MenuScreensTitleIn(GroupedTitleMenu::kSecondGroup);
    // A missing notice panel fails the stage rather than counting as closed.
    if (menu == nullptr || menu->noticePanel == nullptr || menu->noticePanel->IsOpen())
        return std::nullopt;
    return std::string("the grouped title shows its Scenes group, no notice open");
}

std::optional<std::string> Playthrough::MenuScreensNewsOverScenes() {
    GroupedTitleMenu* menu = MenuScreensTitleIn(GroupedTitleMenu::kSecondGroup);
    // The address must be filled in as well as the panel open, since the report quotes it.
    if (menu == nullptr || menu->noticePanel == nullptr || !menu->noticePanel->IsOpen() ||
        menu->noticePanel->address().empty())
        return std::nullopt;
    return fmt::format("the news button opens the notice {} over the Scenes group",
                       menu->noticePanel->address());
}

std::optional<std::string> Playthrough::MenuScreensNewsClosed() {
    GroupedTitleMenu* menu = MenuScreensTitleIn(GroupedTitleMenu::kSecondGroup);
    // This is the same condition as in MenuScreensScenesGroup. It shows that the notice was closed
    // only because the stage between them required it to be open.
    if (menu == nullptr || menu->noticePanel == nullptr || menu->noticePanel->IsOpen())
        return std::nullopt;
    return std::string("the notice is hidden, the Scenes group still shown");
}

std::optional<std::string> Playthrough::MenuScreensOptionsShown() {
    options::MenuOptionsScreen* screen = MenuScreensOptions();
    // Both are needed: the screen object to read rows from, and the logged line saying the page
    // was shown.
    if (screen == nullptr || !Seen(kMenuScreensOptionsPageLine))
        return std::nullopt;
    return fmt::format("the options page shows {} rows, the cursor on option {}", screen->rows.size(),
                       MenuScreensCursorOption(*screen));
}

std::optional<std::string> Playthrough::MenuScreensQuitAsked() {
    options::MenuOptionsScreen* screen = MenuScreensOptions();
    // An open popup alone is not enough; the cursor must be on the quit row, so a question
    // belonging to another option does not pass.
    if (screen == nullptr || !screen->IsPopupOpen() ||
        MenuScreensCursorOption(*screen) != options::OptionsScreen::kQuitGame)
        return std::nullopt;
    // The 22 is written into the text, not taken from kQuitGame, so the two must be changed
    // together.
    return std::string("the quit question is open over the quit row (option 22), the game running");
}

std::optional<std::string> Playthrough::MenuScreensQuit() {
    options::MenuOptionsScreen* screen = MenuScreensOptions();
    // The options screen may already be gone once quitting is requested, so a null screen counts
    // as closed; only a popup still open holds the stage back.
    if (!eng::Application::quitRequested() || (screen != nullptr && screen->IsPopupOpen()))
        return std::nullopt;
    return std::string("the question's Yes closed it and the game asked the application to quit");
}

}  // namespace game
