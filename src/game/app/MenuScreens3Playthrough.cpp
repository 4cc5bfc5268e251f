// The title's display settings applied (a script with the line `stages menus3-display`): a player at the
// title tries the other display modes before starting. The Settings group's display tab opens on its panel,
// its first row's value list takes the full-screen window and the apply key asks whether to change the
// display: Yes applies it (the configuration, the screen's mode and the kept resolution) and closes the
// window. The display tab opens again and the value list takes the window back: Yes applies it too, and the
// screen is a window of the configured resolution again. A third time the resolution row's value list takes
// the next size, the panel's apply row asks, and Yes makes the window that size.
//
// The grouped title's way back (`stages menus3-return`, a build with the grouped title, on a saved game): the
// Scenes group's third scene is opened and closed on the group again, then its first scene (which a saved
// game with counters opens), Back shows the top group, and the load
// panel loads the saved game. On the field the menu's options page asks whether to return to the title, and
// Yes leads back to the grouped title, set up afresh on its face, whose click opens the top group again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/platform/Screen.h"
#include "game/app/Playthrough.h"
#include "game/app/SampleTitleLauncher.h"
#include "game/menu/options/MenuOptionsScreen.h"
#include "game/menu/options/OptionRow.h"
#include "game/menu/options/OptionsScreen.h"
#include "game/menu/popups/GroupedTitleMenu.h"
#include "game/menu/title/TitleMenu.h"
#include "game/menu/title/TitleSettingsHost.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

// The screen's mode as the display panel names it.
std::string_view MenuScreens3ModeName(eng::FullScreenMode mode) {
    switch (mode) {
        case eng::FullScreenMode::ExclusiveFullScreen:
            return "full screen";
        case eng::FullScreenMode::FullScreenWindow:
            return "full-screen window";
        case eng::FullScreenMode::MaximizedWindow:
            return "maximised window";
        case eng::FullScreenMode::Windowed:
            break;
    }
    return "window";
}

// The title's settings window closed after a display change, the title on its Settings group, or null.
const TitleSettingsHost* MenuScreens3WindowClosed() {
    TitleMenu* title = eng::FindObjectOfType<TitleMenu>();
    if (title == nullptr || title->state() != TitleMenu::kSettings)
        return nullptr;
    const TitleSettingsHost* host = title->settingsHost.get();
    if (host == nullptr || host->isShown() || host->state() != TitleSettingsHost::kIdle ||
        host->changesPending())
        return nullptr;
    return host;
}

// The display panel while the window shows the display tab in `state` with a change pending, or null.
const options::OptionsScreen* MenuScreens3DisplayPanelIn(int state) {
    TitleMenu* title = eng::FindObjectOfType<TitleMenu>();
    if (title == nullptr || title->state() != TitleMenu::kSettings)
        return nullptr;
    const TitleSettingsHost* host = title->settingsHost.get();
    if (host == nullptr || !host->isShown() || host->openedCommand() != TitleSettingsHost::kDisplayCommand ||
        host->state() != state || !host->changesPending())
        return nullptr;
    return host->currentPanel();
}

// The configured display and the screen as it now is ("the configured display mode 2, resolution 1920 x
// 1080; the screen a full-screen window of 1920 x 1080").
std::string MenuScreens3Display() {
    const ConfigManager& config = ConfigManager::Instance();
    const eng::Resolution kept = config.GetCurrentResolution();
    return fmt::format("the configured display mode {}, resolution {} x {}; the screen a {} of {} x {}",
                       config.GetDisplayMode(), kept.width, kept.height,
                       MenuScreens3ModeName(eng::Screen::fullScreenMode()), eng::Screen::width(),
                       eng::Screen::height());
}

// The display mode a stage waits for the panel to hold (pending) or the configuration to apply.
std::optional<std::string> MenuScreens3Pending(std::int32_t mode) {
    const options::OptionsScreen* panel = MenuScreens3DisplayPanelIn(TitleSettingsHost::kDisplayPanel);
    if (panel == nullptr)
        return std::nullopt;
    const auto index = panel->valueIndices.find(options::OptionsScreen::kDisplayMode);
    const auto text = panel->valueTexts.find(options::OptionsScreen::kDisplayMode);
    if (index == panel->valueIndices.end() || index->second != mode || text == panel->valueTexts.end())
        return std::nullopt;
    return fmt::format("the panel holds display mode \"{}\" ({}), pending; {}", text->second, mode,
                       MenuScreens3Display());
}

// The resolution row's text the size stage chose ("1600 x 900 (16:9)").
std::string menuScreens3SizeChosen;

// The window closed with `mode` configured and the screen in `screen`'s mode.
std::optional<std::string> MenuScreens3Applied(std::int32_t mode, eng::FullScreenMode screen) {
    if (MenuScreens3WindowClosed() == nullptr || ConfigManager::Instance().GetDisplayMode() != mode ||
        eng::Screen::fullScreenMode() != screen)
        return std::nullopt;
    return fmt::format("the window is closed on the Settings group, the display applied: {}",
                       MenuScreens3Display());
}

// The grouped title menu in `state`, with its launcher, or null.
GroupedTitleMenu* MenuScreens3GroupedIn(std::int32_t state) {
    GroupedTitleMenu* menu = eng::FindObjectOfType<GroupedTitleMenu>();
    return menu != nullptr && menu->CurrentState() == state && menu->launcher != nullptr ? menu : nullptr;
}

// The launcher open on scene `number` while the grouped title waits in `state`.
std::optional<std::string> MenuScreens3SceneOpen(std::int32_t state, std::int32_t number) {
    GroupedTitleMenu* menu = MenuScreens3GroupedIn(state);
    if (menu == nullptr || menu->launcher->IsDone() || menu->launcher->Value() != number)
        return std::nullopt;
    return fmt::format("the launcher shows scene {}, the grouped title waits on it", number);
}

// The launcher closed after scene `number`, the Scenes group shown again.
std::optional<std::string> MenuScreens3SceneShut(std::int32_t number) {
    GroupedTitleMenu* menu = MenuScreens3GroupedIn(GroupedTitleMenu::kSecondGroup);
    if (menu == nullptr || !menu->launcher->IsDone() || menu->launcher->Value() != number)
        return std::nullopt;
    return fmt::format(
        "the launcher is closed after scene {} and the grouped title shows its Scenes group again", number);
}

// The field menu's options page with its cursor on `option`, or null.
options::MenuOptionsScreen* MenuScreens3OptionsOn(std::int32_t option) {
    options::MenuOptionsScreen* screen = eng::FindObjectOfType<options::MenuOptionsScreen>();
    if (screen == nullptr)
        return nullptr;
    const std::int32_t index = screen->cursorIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= screen->rows.size() ||
        !screen->rows[static_cast<std::size_t>(index)] ||
        screen->rows[static_cast<std::size_t>(index)]->optionId != option)
        return nullptr;
    return screen;
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::MenuScreens3DisplayStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("title");
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            made.push_back({{name, title, what, frames}, seen});
        };
        add("m3-other", "the Other group", "the title's Other group to show", 900,
            &Playthrough::TitleMenuOtherGroup);
        add("m3-settings", "the Settings group", "decide on Settings to show its group", 300,
            &Playthrough::TitleMenuSettingsGroup);
        add("m3-display", "the display tab", "two rows down and decide to open the display tab on its panel",
            300, &Playthrough::TitleMenuDisplayPanel);
        add("m3-display-list", "the display values", "decide to open the first row's value list", 300,
            &Playthrough::TitleMenuDisplayList);
        add("m3-window-chosen", "the full-screen window chosen",
            "two rows down and decide to take the full-screen window, pending", 300,
            &Playthrough::MenuScreens3WindowChosen);
        add("m3-window-asked", "the display question", "the apply key to ask whether to change the display",
            300, &Playthrough::TitleMenuDisplayAsked);
        add("m3-window-applied", "the full-screen window applied",
            "Left to Yes and decide to apply the full-screen window", 300,
            &Playthrough::MenuScreens3WindowApplied);
        add("m3-display-again", "the display tab again", "decide to open the display tab again", 300,
            &Playthrough::TitleMenuDisplayPanel);
        add("m3-display-list-again", "the display values again", "decide to open the first row's value list",
            300, &Playthrough::TitleMenuDisplayList);
        add("m3-plain-chosen", "the window chosen", "two rows up and decide to take the window back, pending",
            300, &Playthrough::MenuScreens3PlainChosen);
        add("m3-plain-asked", "the display question again", "the apply key to ask again", 300,
            &Playthrough::TitleMenuDisplayAsked);
        add("m3-plain-applied", "the window applied", "Left to Yes and decide to apply the window", 300,
            &Playthrough::MenuScreens3PlainApplied);
        add("m3-display-third", "the display tab a third time", "decide to open the display tab again", 300,
            &Playthrough::TitleMenuDisplayPanel);
        add("m3-size-list", "the sizes", "Down to the resolution row and decide to open its value list", 300,
            &Playthrough::TitleMenuDisplayList);
        add("m3-size-chosen", "another size chosen", "Down and decide to take the next size, pending", 300,
            &Playthrough::MenuScreens3SizeChosen);
        add("m3-size-asked", "the display question from the apply row",
            "Down to the apply row and decide to ask", 300, &Playthrough::MenuScreens3ApplyRowAsked);
        add("m3-size-applied", "the size applied", "Left to Yes and decide to apply the size", 300,
            &Playthrough::MenuScreens3SizeApplied);
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenuScreens3WindowChosen() {
    return MenuScreens3Pending(2);
}

std::optional<std::string> Playthrough::MenuScreens3WindowApplied() {
    return MenuScreens3Applied(2, eng::FullScreenMode::FullScreenWindow);
}

std::optional<std::string> Playthrough::MenuScreens3PlainChosen() {
    return MenuScreens3Pending(0);
}

std::optional<std::string> Playthrough::MenuScreens3PlainApplied() {
    return MenuScreens3Applied(0, eng::FullScreenMode::Windowed);
}

std::optional<std::string> Playthrough::MenuScreens3SizeChosen() {
    const options::OptionsScreen* panel = MenuScreens3DisplayPanelIn(TitleSettingsHost::kDisplayPanel);
    if (panel == nullptr)
        return std::nullopt;
    const auto index = panel->valueIndices.find(options::OptionsScreen::kResolution);
    const auto text = panel->valueTexts.find(options::OptionsScreen::kResolution);
    if (index == panel->valueIndices.end() || index->second != 1 || text == panel->valueTexts.end())
        return std::nullopt;
    menuScreens3SizeChosen = text->second;
    return fmt::format("the panel holds the resolution \"{}\" (1), pending; {}", text->second,
                       MenuScreens3Display());
}

std::optional<std::string> Playthrough::MenuScreens3ApplyRowAsked() {
    TitleMenu* title = eng::FindObjectOfType<TitleMenu>();
    const TitleSettingsHost* host = title != nullptr ? title->settingsHost.get() : nullptr;
    const options::OptionsScreen* panel = host != nullptr ? host->currentPanel() : nullptr;
    if (host == nullptr || host->state() != TitleSettingsHost::kDisplayConfirm || panel == nullptr ||
        !panel->IsPopupOpen() || panel->currentRow == nullptr ||
        panel->currentRow->optionId != options::OptionsScreen::kApply)
        return std::nullopt;
    return std::string("the panel's apply row asks whether to change the display");
}

std::optional<std::string> Playthrough::MenuScreens3SizeApplied() {
    const eng::Resolution kept = ConfigManager::Instance().GetCurrentResolution();
    if (MenuScreens3WindowClosed() == nullptr || menuScreens3SizeChosen.empty() ||
        menuScreens3SizeChosen.rfind(fmt::format("{} x {}", kept.width, kept.height), 0) != 0 ||
        eng::Screen::width() != kept.width || eng::Screen::height() != kept.height)
        return std::nullopt;
    return fmt::format("the window is closed on the Settings group, the size applied: {}",
                       MenuScreens3Display());
}

const std::vector<Playthrough::RoadStage>& Playthrough::MenuScreens3ReturnStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("boot");
        const std::vector<RoadStage> own = {
            {{"m3r-top", "the top group", "a click on the face to show the top group", 900},
             &Playthrough::MenuSysLoadTop},
            {{"m3r-scenes", "the Scenes group", "a click on Scenes to show its group", 300},
             &Playthrough::MenuSysViewerScenes},
            {{"m3r-third-scene", "the third scene", "a click on the third scene to open it", 300},
             &Playthrough::MenuScreens3ThirdScene},
            {{"m3r-scene-closed", "the third scene closed", "the launcher's Close to show the group again",
              300},
             &Playthrough::MenuScreens3SceneClosed},
            {{"m3r-first-scene", "the first scene", "a click on the first scene, open with a game saved",
              300},
             &Playthrough::MenuScreens3FirstScene},
            {{"m3r-first-closed", "the first scene closed", "the launcher's Close to show the group again",
              300},
             &Playthrough::MenuScreens3FirstClosed},
            {{"m3r-top-again", "the top group again", "the group's Back to show the top group", 300},
             &Playthrough::MenuSysLoadTop},
            {{"m3r-panel", "the load panel", "a click on Load to open the load panel", 300},
             &Playthrough::MenuSysLoadPanel},
            {{"m3r-asked", "the load question", "a click on slot 1 to ask whether to load it", 300},
             &Playthrough::MenuSysLoadAsked},
            {{"m3r-loading", "the slot loading", "the question's Yes to load the slot", 300},
             &Playthrough::MenuSysLoading},
            {{"m3r-field", "the loaded game", "the loaded game's field to show where it was saved", 900},
             &Playthrough::MenuSysLoadedField},
            {{"m3r-options", "the options page", "the menu key, Options and decide to show the options page",
              600},
             &Playthrough::MenuScreens3OptionsPage},
            {{"m3r-asked-return", "the return question", "decide on the first row to ask whether to go back",
              300},
             &Playthrough::MenuScreens3ReturnAsked},
            {{"m3r-returned", "the grouped title again", "Left to Yes and decide to go back to the title",
              900},
             &Playthrough::MenuScreens3Returned},
            {{"m3r-top-last", "the top group once more", "a click on the face to show the top group", 300},
             &Playthrough::MenuSysLoadTop},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenuScreens3ThirdScene() {
    return MenuScreens3SceneOpen(GroupedTitleMenu::kLaunchThird, 3);
}

std::optional<std::string> Playthrough::MenuScreens3SceneClosed() {
    return MenuScreens3SceneShut(3);
}

std::optional<std::string> Playthrough::MenuScreens3FirstScene() {
    return MenuScreens3SceneOpen(GroupedTitleMenu::kLaunchFirst, 1);
}

std::optional<std::string> Playthrough::MenuScreens3FirstClosed() {
    return MenuScreens3SceneShut(1);
}

std::optional<std::string> Playthrough::MenuScreens3OptionsPage() {
    options::MenuOptionsScreen* screen = MenuScreens3OptionsOn(options::OptionsScreen::kReturnToTitle);
    if (screen == nullptr || screen->IsPopupOpen() || !Seen("Menu: page 7 shown"))
        return std::nullopt;
    return fmt::format("the options page shows {} rows, the cursor on {}", screen->rows.size(),
                       OptionsCursorRow(*screen));
}

std::optional<std::string> Playthrough::MenuScreens3ReturnAsked() {
    options::MenuOptionsScreen* screen = MenuScreens3OptionsOn(options::OptionsScreen::kReturnToTitle);
    if (screen == nullptr || !screen->IsPopupOpen())
        return std::nullopt;
    return fmt::format("the question is open over {}", OptionsCursorRow(*screen));
}

std::optional<std::string> Playthrough::MenuScreens3Returned() {
    if (!Seen("Options: back to the title") || !Seen("Main scene: title scene set current"))
        return std::nullopt;
    // The title set up afresh: the press-any-button face, its notice passed.
    GroupedTitleMenu* menu = MenuScreens3GroupedIn(GroupedTitleMenu::kSplash);
    if (menu == nullptr)
        return std::nullopt;
    return std::string("the grouped title is set up again and shows its face");
}

}  // namespace game
