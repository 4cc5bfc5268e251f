// The title's settings window beyond its first tabs (a script with the line `stages titlemenu-settings`): a
// player at the title looks around before starting. The Other group opens and cancel goes back to the main
// menu; the Settings group opens and cancel goes back to the Other group. The display tab opens on its
// panel, its first row's value list takes another value and the apply key asks whether to change the
// display: No keeps it as it was. Cancel asks whether to leave the window, No stays on the panel, and the
// second Yes leaves the window with nothing changed. The Scenes group opens and cancel goes back to the main
// menu.
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "game/app/Playthrough.h"
#include "game/menu/options/OptionsScreen.h"
#include "game/menu/title/TitleMenu.h"
#include "game/menu/title/TitleSettingsHost.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

// The title menu while the title runs, or null.
TitleMenu* TitleMenuShown() {
    return eng::FindObjectOfType<TitleMenu>();
}

// The title in `state`, or null.
TitleMenu* TitleMenuIn(std::int32_t state) {
    TitleMenu* title = TitleMenuShown();
    return title != nullptr && title->state() == state ? title : nullptr;
}

// The settings window shown on the display tab in `state`, or null.
TitleSettingsHost* TitleMenuDisplayIn(int state) {
    TitleMenu* title = TitleMenuIn(TitleMenu::kSettings);
    TitleSettingsHost* host = title != nullptr ? title->settingsHost.get() : nullptr;
    if (host == nullptr || !host->isShown() || host->openedCommand() != TitleSettingsHost::kDisplayCommand ||
        host->state() != state)
        return nullptr;
    return host;
}

// The display panel's chosen values ("display mode \"Windowed\" (0), resolution \"1920 x 1080\" (0)").
std::string TitleMenuDisplayValues(const options::OptionsScreen& panel) {
    const auto value = [&panel](std::int32_t option) {
        const auto text = panel.valueTexts.find(option);
        const auto index = panel.valueIndices.find(option);
        return fmt::format("\"{}\" ({})", text != panel.valueTexts.end() ? text->second : std::string(),
                           index != panel.valueIndices.end() ? index->second : -1);
    };
    return fmt::format("display mode {}, resolution {}", value(options::OptionsScreen::kDisplayMode),
                       value(options::OptionsScreen::kResolution));
}

// What the configuration holds for the display.
std::string TitleMenuConfiguredDisplay() {
    return fmt::format("the configured display mode {}", ConfigManager::Instance().GetDisplayMode());
}

// The display mode the configuration held when the tab opened, to tell that nothing was applied.
std::int32_t titleMenuModeAtFirst = -1;

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::TitleMenuStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("title");
        const auto add = [&made](const char* name, const char* title, const char* what, int frames,
                                 Observer seen) {
            made.push_back({{name, title, what, frames}, seen});
        };
        add("tm-other", "the Other group", "the title's Other group to show", 900,
            &Playthrough::TitleMenuOtherGroup);
        add("tm-main", "the main menu again", "cancel to take the title back to its main menu", 300,
            &Playthrough::TitleMenuMainMenu);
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
        add("tm-display-chosen", "another display value",
            "one row down and decide to take another value, pending", 300,
            &Playthrough::TitleMenuDisplayChosen);
        add("tm-display-asked", "the display question", "the apply key to ask whether to change the display",
            300, &Playthrough::TitleMenuDisplayAsked);
        add("tm-display-kept", "the display kept", "decide on No to keep the display as it was", 300,
            &Playthrough::TitleMenuDisplayKept);
        add("tm-leave-asked", "the leave question", "cancel to ask whether to leave the window", 300,
            &Playthrough::TitleMenuLeaveAsked);
        add("tm-leave-declined", "the leave question declined", "decide on No to stay on the display panel",
            300, &Playthrough::TitleMenuLeaveDeclined);
        add("tm-leave-again", "the leave question again", "cancel to ask again", 300,
            &Playthrough::TitleMenuLeaveAsked);
        add("tm-window-left", "the window left", "Yes to leave the window with nothing changed", 300,
            &Playthrough::TitleMenuWindowLeft);
        add("tm-scenes", "the Scenes group", "cancel twice to the main menu, then decide on Scenes", 600,
            &Playthrough::TitleMenuSceneGroup);
        add("tm-title", "the main menu at last", "cancel to take the title back to its main menu", 300,
            &Playthrough::TitleMenuMainMenu);
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::TitleMenuOtherGroup() {
    if (TitleMenuIn(TitleMenu::kOtherGroup) == nullptr)
        return std::nullopt;
    return std::string("the title shows its Other group");
}

std::optional<std::string> Playthrough::TitleMenuMainMenu() {
    if (TitleMenuIn(TitleMenu::kMainMenu) == nullptr)
        return std::nullopt;
    return std::string("the title shows its main menu");
}

std::optional<std::string> Playthrough::TitleMenuSettingsGroup() {
    TitleMenu* title = TitleMenuIn(TitleMenu::kSettings);
    if (title == nullptr || (title->settingsHost && title->settingsHost->isShown()))
        return std::nullopt;
    return std::string("the title shows its Settings group, the settings window closed");
}

std::optional<std::string> Playthrough::TitleMenuDisplayPanel() {
    const TitleSettingsHost* host = TitleMenuDisplayIn(TitleSettingsHost::kDisplayPanel);
    if (host == nullptr || host->currentPanel() == nullptr)
        return std::nullopt;
    titleMenuModeAtFirst = ConfigManager::Instance().GetDisplayMode();
    return fmt::format("the settings window shows the display tab on its panel: {}; {}",
                       TitleMenuDisplayValues(*host->currentPanel()), TitleMenuConfiguredDisplay());
}

std::optional<std::string> Playthrough::TitleMenuDisplayList() {
    const TitleSettingsHost* host = TitleMenuDisplayIn(TitleSettingsHost::kDisplayList);
    if (host == nullptr || host->currentValueRow() == nullptr)
        return std::nullopt;
    return fmt::format("the value list shows {} rows, its cursor on \"{}\"",
                       TitleSettingsHost::ShownValueRowCount(host->valueRows()),
                       host->currentValueRow()->gameObject()->name());
}

std::optional<std::string> Playthrough::TitleMenuDisplayChosen() {
    const TitleSettingsHost* host = TitleMenuDisplayIn(TitleSettingsHost::kDisplayPanel);
    if (host == nullptr || !host->changesPending() || host->currentPanel() == nullptr)
        return std::nullopt;
    return fmt::format("the panel holds a pending change: {}; {}",
                       TitleMenuDisplayValues(*host->currentPanel()), TitleMenuConfiguredDisplay());
}

std::optional<std::string> Playthrough::TitleMenuDisplayAsked() {
    const TitleSettingsHost* host = TitleMenuDisplayIn(TitleSettingsHost::kDisplayConfirm);
    if (host == nullptr || host->currentPanel() == nullptr || !host->currentPanel()->IsPopupOpen())
        return std::nullopt;
    return std::string("the panel asks whether to change the display");
}

std::optional<std::string> Playthrough::TitleMenuDisplayKept() {
    const TitleSettingsHost* host = TitleMenuDisplayIn(TitleSettingsHost::kDisplayPanel);
    if (host == nullptr || host->currentPanel() == nullptr || host->currentPanel()->IsPopupOpen() ||
        ConfigManager::Instance().GetDisplayMode() != titleMenuModeAtFirst)
        return std::nullopt;
    return fmt::format("the question is closed and nothing applied: {}", TitleMenuConfiguredDisplay());
}

std::optional<std::string> Playthrough::TitleMenuLeaveAsked() {
    const TitleSettingsHost* host = TitleMenuDisplayIn(TitleSettingsHost::kLeaveConfirm);
    if (host == nullptr || host->currentPanel() == nullptr || !host->currentPanel()->IsPopupOpen())
        return std::nullopt;
    return std::string("the panel asks whether to leave the window");
}

std::optional<std::string> Playthrough::TitleMenuLeaveDeclined() {
    const TitleSettingsHost* host = TitleMenuDisplayIn(TitleSettingsHost::kDisplayPanel);
    if (host == nullptr || host->currentPanel() == nullptr || host->currentPanel()->IsPopupOpen())
        return std::nullopt;
    return fmt::format("the window stays on the display panel, {}",
                       host->changesPending() ? "its change still pending" : "nothing pending");
}

std::optional<std::string> Playthrough::TitleMenuWindowLeft() {
    TitleMenu* title = TitleMenuIn(TitleMenu::kSettings);
    const TitleSettingsHost* host = title != nullptr ? title->settingsHost.get() : nullptr;
    if (host == nullptr || host->isShown() || host->state() != TitleSettingsHost::kIdle ||
        host->changesPending())
        return std::nullopt;
    return fmt::format("the window is closed, the title on its Settings group and nothing pending; {}",
                       TitleMenuConfiguredDisplay());
}

std::optional<std::string> Playthrough::TitleMenuSceneGroup() {
    if (TitleMenuIn(TitleMenu::kSceneGroup) == nullptr)
        return std::nullopt;
    return std::string("the title shows its Scenes group");
}

}  // namespace game
