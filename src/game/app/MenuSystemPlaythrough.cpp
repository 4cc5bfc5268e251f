// The sound and cursor settings (a script with the line `stages menusys-options`): the stages of a new game
// as far as its opening scene, then the field menu's options page as a player who wants the game quieter
// and the menus quicker tries it. The cursor memory is turned on, the music turned down a little, the
// ambience down two steps and the effects up two (each change heard at once: the sound categories' volumes
// follow the rows), and the screen's display level raised a little (seen at once: the finished screen's level
// factor follows the row); leaving the page and deciding Options again finds the menu's cursor and the page's
// where they were left, and the menu closes with the settings kept in the user record.
//
// The grouped title's load panel (`stages menusys-load`), on a save folder whose slot 1 holds a game: the top
// group's Load opens the panel over the slots (the top group hidden), a click on slot 1's row asks whether to
// load it, the question's No goes back to the slots, the Back button closes the panel on the top group; Load
// again, slot 1 and Yes load the game, whose field shows where it was saved.
//
// The grouped title's text viewer (`stages menusys-viewer`): the top group's Other, its Text viewer shows the
// credits' lines; the viewer's Back closes it on the Other group, whose Back shows the top group again; a
// look into the Scenes group and its Back end on the top group.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/Playthrough.h"
#include "game/core/ScreenEffect.h"
#include "game/core/ScreenEffectSettings.h"
#include "game/data/master/UserSettings.h"
#include "game/menu/items/FieldLoadScreen.h"
#include "game/menu/items/SaveSlotDialog.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/menu/items/TextLinesViewer.h"
#include "game/menu/options/MenuOptionsScreen.h"
#include "game/menu/options/OptionRow.h"
#include "game/menu/popups/GroupedTitleMenu.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/SoundCategory.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

namespace {

constexpr const char* kMenuSysPageLine = "Menu: page 7 shown";
constexpr const char* kMenuSysMemoryLine = "Options: row 4 set to value 1";
// The rows' places on the sample's options page.
constexpr std::int32_t kMenuSysMemoryRow = 8;
constexpr std::int32_t kMenuSysMusicRow = 9;
constexpr std::int32_t kMenuSysAmbienceRow = 10;
constexpr std::int32_t kMenuSysEffectsRow = 11;
constexpr std::int32_t kMenuSysLevelRow = 12;
// The values the play leaves: the music five steps down from a new game's 100, the ambience two down and the
// effects two up from its 5.
constexpr float kMenuSysMusic = 95.0f;
constexpr float kMenuSysAmbience = 3.0f;
constexpr float kMenuSysEffects = 7.0f;
// The display level five steps up from a new game's neutral 50.
constexpr float kMenuSysLevel = 55.0f;

options::MenuOptionsScreen* MenuSysScreen() {
    return eng::FindObjectOfType<options::MenuOptionsScreen>();
}

const UserSettings* MenuSysSettings() {
    return UserDataManager::Instance().GetSettings().get();
}

// The volume a sound category plays at (-1 when the category is not there).
float MenuSysCategoryVolume(std::int32_t index) {
    if (!SoundManager::HasInstance())
        return -1.0f;
    const SoundManager& sound = *SoundManager::Instance();
    const SoundCategory* category = sound.categories.FindByName(sound.GetSoundFileName(index));
    return category != nullptr ? category->GetVolume() : -1.0f;
}

bool MenuSysNear(float value, float expected) {
    return value > expected - 0.001f && value < expected + 0.001f;
}

// The stored settings, the categories' volumes and the screen's level ("memory on; music 95 (0.95), ambience
// 3 (0.30), effects 7 (0.70 0.70 0.70); display level 55 (55)").
std::string MenuSysSettingsText() {
    const UserSettings* settings = MenuSysSettings();
    if (settings == nullptr)
        return "no settings";
    return fmt::format(
        "memory {}; music {} ({:.2f}), ambience {} ({:.2f}), effects {} ({:.2f} {:.2f} {:.2f}); display "
        "level {} "
        "({})",
        ConfigManager::Instance().IsCursorMemoryOn() ? "on" : "off", settings->GetVolumeA(),
        MenuSysCategoryVolume(0), settings->GetVolumeB(), MenuSysCategoryVolume(1), settings->GetVolumeC(),
        MenuSysCategoryVolume(3), MenuSysCategoryVolume(4), MenuSysCategoryVolume(5),
        settings->GetSpeedLevel(), ScreenEffect::GetLevel());
}

// The page under its cursor at `row`, or null.
options::MenuOptionsScreen* MenuSysScreenOn(std::int32_t row) {
    options::MenuOptionsScreen* screen = MenuSysScreen();
    return screen != nullptr && screen->cursorIndex() == row ? screen : nullptr;
}

// The grouped title menu in `state`, or null.
GroupedTitleMenu* MenuSysTitleIn(std::int32_t state) {
    GroupedTitleMenu* menu = eng::FindObjectOfType<GroupedTitleMenu>();
    return menu != nullptr && menu->CurrentState() == state ? menu : nullptr;
}

// The grouped title's load panel in `state` while the title shows it (`state` kClosed: hidden), or null.
FieldLoadScreen* MenuSysLoadIn(std::int32_t titleState, std::int32_t state) {
    GroupedTitleMenu* menu = MenuSysTitleIn(titleState);
    FieldLoadScreen* panel = menu != nullptr ? menu->firstPanel() : nullptr;
    if (panel == nullptr || panel->CurrentState() != state ||
        panel->gameObject()->activeSelf() != (state != FieldLoadScreen::kClosed))
        return nullptr;
    return panel;
}

// The load panel's slots that hold a save ("slot 1 \"Ada\""), or "none".
std::string MenuSysSavedSlots(const FieldLoadScreen& panel) {
    std::string slots;
    if (panel.slotList)
        for (const SaveSlotRecord& record : panel.slotList->records())
            if (record.isValid)
                slots += fmt::format("{}slot {}", slots.empty() ? "" : ", ", record.slotId);
    return slots.empty() ? std::string("none") : slots;
}

bool MenuSysPopupShown(const FieldLoadScreen& panel) {
    return panel.popup && panel.popup->gameObject()->activeSelf();
}

// The grouped title's text viewer in `state` while the title is in `titleState`, or null.
TextLinesViewer* MenuSysViewerIn(std::int32_t titleState, std::int32_t state) {
    GroupedTitleMenu* menu = MenuSysTitleIn(titleState);
    TextLinesViewer* viewer = menu != nullptr ? menu->thirdPanel() : nullptr;
    if (viewer == nullptr || viewer->CurrentState() != state ||
        viewer->gameObject()->activeSelf() != (state == TextLinesViewer::kOpen))
        return nullptr;
    return viewer;
}

// The texts of the viewer's list rows shown, in their order ("\"Kestrel\", \"\", ..."), at most `count`.
std::string MenuSysViewerRows(const TextLinesViewer& viewer, std::size_t count) {
    std::vector<std::string> shown;
    if (viewer.listView)
        for (const eng::Ref<eng::RectTransform>& row : viewer.listView->rows) {
            if (shown.size() >= count)
                break;
            if (!row || !row->gameObject()->activeSelf())
                continue;
            const eng::Text* text = row->gameObject()->GetComponentInChildren<eng::Text>(true);
            shown.push_back(fmt::format("\"{}\"", text != nullptr ? text->text() : ""));
        }
    return shown.empty() ? std::string("none") : fmt::format("{}", fmt::join(shown, ", "));
}

}  // namespace

const std::vector<Playthrough::RoadStage>& Playthrough::MenuSystemViewerStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("boot");
        const std::vector<RoadStage> own = {
            {{"mv-top", "the top group", "a click on the face to show the top group", 900},
             &Playthrough::MenuSysLoadTop},
            {{"mv-other", "the Other group", "a click on Other to show the Other group", 300},
             &Playthrough::MenuSysViewerOther},
            {{"mv-viewer", "the text viewer", "a click on Text viewer to show the credits' lines", 300},
             &Playthrough::MenuSysViewerShown},
            {{"mv-closed", "the viewer closed", "the viewer's Back to close it on the Other group", 300},
             &Playthrough::MenuSysViewerClosed},
            {{"mv-top-again", "the top group again", "the Other group's Back to show the top group", 300},
             &Playthrough::MenuSysLoadTop},
            {{"mv-scenes", "the Scenes group", "a click on Scenes to show the Scenes group", 300},
             &Playthrough::MenuSysViewerScenes},
            {{"mv-top-last", "the top group once more", "the Scenes group's Back to show the top group", 300},
             &Playthrough::MenuSysLoadTop},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenuSysViewerOther() {
    if (MenuSysTitleIn(GroupedTitleMenu::kThirdGroup) == nullptr)
        return std::nullopt;
    return std::string("the grouped title shows its Other group");
}

std::optional<std::string> Playthrough::MenuSysViewerScenes() {
    if (MenuSysTitleIn(GroupedTitleMenu::kSecondGroup) == nullptr)
        return std::nullopt;
    return std::string("the grouped title shows its Scenes group");
}

std::optional<std::string> Playthrough::MenuSysViewerShown() {
    TextLinesViewer* viewer = MenuSysViewerIn(GroupedTitleMenu::kThirdPanel, TextLinesViewer::kOpen);
    if (viewer == nullptr || viewer->lines().empty())
        return std::nullopt;
    const eng::Text* title = viewer->title.get();
    return fmt::format("the viewer \"{}\" shows {} lines, its first rows {}",
                       title != nullptr ? title->text() : "", viewer->lines().size(),
                       MenuSysViewerRows(*viewer, 3));
}

std::optional<std::string> Playthrough::MenuSysViewerClosed() {
    if (MenuSysViewerIn(GroupedTitleMenu::kAfterThirdPanel, TextLinesViewer::kClosed) == nullptr)
        return std::nullopt;
    return std::string("the viewer is closed, the Other group shown");
}

const std::vector<Playthrough::RoadStage>& Playthrough::MenuSystemLoadStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("boot");
        const std::vector<RoadStage> own = {
            {{"ml-top", "the top group", "a click on the face to show the top group", 900},
             &Playthrough::MenuSysLoadTop},
            {{"ml-panel", "the load panel", "a click on Load to open the load panel", 300},
             &Playthrough::MenuSysLoadPanel},
            {{"ml-asked", "the load question", "a click on slot 1 to ask whether to load it", 300},
             &Playthrough::MenuSysLoadAsked},
            {{"ml-declined", "the slots again", "the question's No to go back to the slots", 300},
             &Playthrough::MenuSysLoadDeclined},
            {{"ml-closed", "the panel closed", "the Back button to close the panel on the top group", 300},
             &Playthrough::MenuSysLoadClosed},
            {{"ml-asked-again", "the question again", "Load and slot 1 again to ask once more", 300},
             &Playthrough::MenuSysLoadAsked},
            {{"ml-loading", "the slot loading", "the question's Yes to load the slot", 300},
             &Playthrough::MenuSysLoading},
            {{"ml-field", "the loaded game", "the loaded game's field to show where it was saved", 900},
             &Playthrough::MenuSysLoadedField},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenuSysLoadTop() {
    if (MenuSysTitleIn(GroupedTitleMenu::kTopGroup) == nullptr)
        return std::nullopt;
    return std::string("the grouped title shows its top group");
}

std::optional<std::string> Playthrough::MenuSysLoadPanel() {
    FieldLoadScreen* panel = MenuSysLoadIn(GroupedTitleMenu::kFirstPanel, FieldLoadScreen::kChoose);
    if (panel == nullptr || !panel->slotList || MenuSysPopupShown(*panel))
        return std::nullopt;
    return fmt::format("the load panel lists {} rows (saved: {}), no question open",
                       panel->slotList->records().size(), MenuSysSavedSlots(*panel));
}

std::optional<std::string> Playthrough::MenuSysLoadAsked() {
    FieldLoadScreen* panel = MenuSysLoadIn(GroupedTitleMenu::kFirstPanel, FieldLoadScreen::kConfirm);
    if (panel == nullptr || !MenuSysPopupShown(*panel) || !panel->slotList)
        return std::nullopt;
    const eng::Text* caption = panel->popup->caption.get();
    return fmt::format("the question \"{}\" is open over slot {}", caption != nullptr ? caption->text() : "",
                       panel->slotList->selectedRecord().slotId);
}

std::optional<std::string> Playthrough::MenuSysLoadDeclined() {
    FieldLoadScreen* panel = MenuSysLoadIn(GroupedTitleMenu::kFirstPanel, FieldLoadScreen::kChoose);
    if (panel == nullptr || MenuSysPopupShown(*panel))
        return std::nullopt;
    return fmt::format("the question closed, the slots listed again (saved: {})", MenuSysSavedSlots(*panel));
}

std::optional<std::string> Playthrough::MenuSysLoadClosed() {
    if (MenuSysLoadIn(GroupedTitleMenu::kTopGroup, FieldLoadScreen::kClosed) == nullptr)
        return std::nullopt;
    return std::string("the load panel is closed, the top group shown");
}

std::optional<std::string> Playthrough::MenuSysLoading() {
    FieldLoadScreen* panel = MenuSysLoadIn(GroupedTitleMenu::kFirstPanel, FieldLoadScreen::kLoading);
    if (panel == nullptr)
        return std::nullopt;
    return fmt::format("the load panel loads slot {}",
                       panel->slotList ? panel->slotList->selectedRecord().slotId : 0);
}

std::optional<std::string> Playthrough::MenuSysLoadedField() {
    if (!Seen("Load: slot 1 loaded") || !Seen("Field: entered map"))
        return std::nullopt;
    return fmt::format("slot 1 loaded: {}; {}", Describe(Spot()), DescribeParty(Party()));
}

const std::vector<Playthrough::RoadStage>& Playthrough::MenuSystemStages() {
    static const std::vector<RoadStage> stages = [] {
        std::vector<RoadStage> made = RoadStagesThrough("opening");
        const std::vector<RoadStage> own = {
            {{"ms-options", "the options page", "the field menu's options page to show", 1800},
             &Playthrough::MenuSysOptionsShown},
            {{"ms-memory-on", "the cursor memory on", "the cursor memory row's Right to turn it on", 900},
             &Playthrough::MenuSysMemoryOn},
            {{"ms-music", "the music quieter", "the music volume's Left to turn the music down", 600},
             &Playthrough::MenuSysMusic},
            {{"ms-ambience", "the ambience quieter", "the ambience volume's Left to turn it down", 600},
             &Playthrough::MenuSysAmbience},
            {{"ms-effects", "the effects louder", "the effect volume's Right to turn the effects up", 600},
             &Playthrough::MenuSysEffects},
            {{"ms-brighter", "the screen brighter", "the display level's Right to raise the screen's level",
              600},
             &Playthrough::MenuSysBrighter},
            {{"ms-remembered", "the page as it was left", "Options decided again to open on the row left",
              900},
             &Playthrough::MenuSysRemembered},
            {{"ms-closed", "the menu closed", "the menu to close with the settings kept", 900},
             &Playthrough::MenuSysClosed},
        };
        made.insert(made.end(), own.begin(), own.end());
        return made;
    }();
    return stages;
}

std::optional<std::string> Playthrough::MenuSysOptionsShown() {
    options::MenuOptionsScreen* screen = MenuSysScreen();
    if (screen == nullptr || !Seen(kMenuSysPageLine))
        return std::nullopt;
    return fmt::format("the options page shows {} rows, the cursor on {}; {}", screen->rows.size(),
                       OptionsCursorRow(*screen), MenuSysSettingsText());
}

std::optional<std::string> Playthrough::MenuSysMemoryOn() {
    options::MenuOptionsScreen* screen = MenuSysScreenOn(kMenuSysMemoryRow);
    const UserSettings* settings = MenuSysSettings();
    if (screen == nullptr || settings == nullptr || !Seen(kMenuSysMemoryLine) ||
        !ConfigManager::Instance().IsCursorMemoryOn() || !settings->GetSwitchA())
        return std::nullopt;
    return fmt::format("the cursor on {}, its value \"{}\"; {}", OptionsCursorRow(*screen),
                       screen->rows[kMenuSysMemoryRow]->view->choiceValueText->text(), MenuSysSettingsText());
}

std::optional<std::string> Playthrough::MenuSysMusic() {
    options::MenuOptionsScreen* screen = MenuSysScreenOn(kMenuSysMusicRow);
    const UserSettings* settings = MenuSysSettings();
    if (screen == nullptr || settings == nullptr || !MenuSysNear(settings->GetVolumeA(), kMenuSysMusic) ||
        !MenuSysNear(MenuSysCategoryVolume(0), kMenuSysMusic / 100.0f))
        return std::nullopt;
    return fmt::format("the cursor on {}; {}", OptionsCursorRow(*screen), MenuSysSettingsText());
}

std::optional<std::string> Playthrough::MenuSysAmbience() {
    options::MenuOptionsScreen* screen = MenuSysScreenOn(kMenuSysAmbienceRow);
    const UserSettings* settings = MenuSysSettings();
    if (screen == nullptr || settings == nullptr || !MenuSysNear(settings->GetVolumeB(), kMenuSysAmbience) ||
        !MenuSysNear(MenuSysCategoryVolume(1), kMenuSysAmbience / 10.0f))
        return std::nullopt;
    return fmt::format("the cursor on {}; {}", OptionsCursorRow(*screen), MenuSysSettingsText());
}

std::optional<std::string> Playthrough::MenuSysEffects() {
    options::MenuOptionsScreen* screen = MenuSysScreenOn(kMenuSysEffectsRow);
    const UserSettings* settings = MenuSysSettings();
    if (screen == nullptr || settings == nullptr || !MenuSysNear(settings->GetVolumeC(), kMenuSysEffects))
        return std::nullopt;
    for (std::int32_t category : {3, 4, 5})
        if (!MenuSysNear(MenuSysCategoryVolume(category), kMenuSysEffects / 10.0f))
            return std::nullopt;
    return fmt::format("the cursor on {}; {}", OptionsCursorRow(*screen), MenuSysSettingsText());
}

std::optional<std::string> Playthrough::MenuSysBrighter() {
    options::MenuOptionsScreen* screen = MenuSysScreenOn(kMenuSysLevelRow);
    const UserSettings* settings = MenuSysSettings();
    if (screen == nullptr || settings == nullptr || !MenuSysNear(settings->GetSpeedLevel(), kMenuSysLevel) ||
        ScreenEffect::GetLevel() != static_cast<std::int32_t>(kMenuSysLevel))
        return std::nullopt;
    return fmt::format("the cursor on {}; the display level {} (the screen's level {}, factor {:.2f})",
                       OptionsCursorRow(*screen), settings->GetSpeedLevel(), ScreenEffect::GetLevel(),
                       ScreenEffectSettings::LevelFactor(ScreenEffect::GetLevel()));
}

std::optional<std::string> Playthrough::MenuSysRemembered() {
    options::MenuOptionsScreen* screen = MenuSysScreenOn(kMenuSysLevelRow);
    if (screen == nullptr || !Seen(kMenuSysPageLine))
        return std::nullopt;
    return fmt::format("the options page again, the cursor still on {}; {}", OptionsCursorRow(*screen),
                       MenuSysSettingsText());
}

std::optional<std::string> Playthrough::MenuSysClosed() {
    if (!Seen("Menu: closed") || !MenuClosed())
        return std::nullopt;
    const UserSettings* settings = MenuSysSettings();
    if (settings == nullptr || !settings->GetSwitchA() ||
        !MenuSysNear(settings->GetVolumeA(), kMenuSysMusic) ||
        !MenuSysNear(settings->GetVolumeB(), kMenuSysAmbience) ||
        !MenuSysNear(settings->GetVolumeC(), kMenuSysEffects) ||
        !MenuSysNear(settings->GetSpeedLevel(), kMenuSysLevel)) {
        Stop("failed: the menu closed without the settings the page stored");
        return std::nullopt;
    }
    return "the menu is closed, the settings kept; " + MenuSysSettingsText();
}

}  // namespace game
