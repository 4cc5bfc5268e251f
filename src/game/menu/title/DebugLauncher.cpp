/*
 * Drives a debug screen that lists the characters of the master data, keeps the window size and a
 * memo in a settings file, and starts a new game. Start wires the inputs and launches a routine
 * that waits for the fade, loads the settings and fills the list; saving ends by filling it again.
 * entries_ and the dropdown options are built together in one order, so an option's number is also
 * its index in entries_, which the listeners, the finders and StartGame rely on. StartGame resets
 * the game state before it loads the main scenes.
 */
#include "game/menu/title/DebugLauncher.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/GameConstantRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/field/actors/CameraManager.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/NewGameSetup.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/LauncherSettings.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/ui/title/TitleSceneController.h"

namespace game {

namespace {
// The launcher's own camera, and the cameras it switches off.
constexpr std::int32_t kLauncherCamera = 2;
// Camera 2 is left out because it is the launcher's own. Numbers 13 and 15 to 21 are not listed
// either and keep their state.
constexpr std::array<std::int32_t, 14> kCamerasOff = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 22};
constexpr float kFadeSeconds = 0.2f;

void Trace(const std::string& text) {
    Log::Instance().Write(LogLevel::General, "Debug launcher: " + text);
}
}  // namespace

void DebugLauncher::Start() {
    // The window's present size stays in force until a settings file replaces it, and it is what a
    // save writes when no file has been read.
    savedWidth_ = eng::Screen::width();
    savedHeight_ = eng::Screen::height();
    if (CameraManager::HasInstance()) {
        const CameraManager& cameras = *CameraManager::Instance();
        if (const eng::Ref<eng::Camera>& own = cameras.GetCamera(kLauncherCamera)) {
            own->gameObject()->SetActive(true);
            if (canvas)
                canvas->set_worldCamera(own.get());
        }
        for (const std::int32_t entry : kCamerasOff)
            if (const eng::Ref<eng::Camera>& camera = cameras.GetCamera(entry))
                camera->gameObject()->SetActive(false);
    }
    // The buttons come back when the settings have been handled and the list area when the list is
    // filled, so neither can be used before its data is there.
    UiExtensions::SetObjectActive(buttonGroup.get(), false);
    UiExtensions::SetObjectActive(startPanel.get(), false);
    UiExtensions::SetObjectActive(listArea.get(), false);
    if (toggle)
        toggle->set_isOn(false);
    if (numberInput)
        numberInput->set_text(kDefaultNumber);
    WireInputs();
    StartCoroutine(StartRoutine());
}

// With these references dropped, the null checks in the other methods treat the widgets as
// missing.
void DebugLauncher::OnDestroy() {
    canvas = nullptr;
    memoInput = nullptr;
    buttonGroup = nullptr;
    startPanel = nullptr;
    list = nullptr;
    numberInput = nullptr;
    idInput = nullptr;
    nameInput = nullptr;
    listArea = nullptr;
    statusText = nullptr;
}

eng::Routine DebugLauncher::StartRoutine() {
    if (UiFader::HasInstance()) {
        UiFader::Instance()->CrossFade(kFadeSeconds);
        // The fader is looked up again each frame because it may disappear during the wait; the
        // wait then simply ends.
        while (UiFader::HasInstance() && !UiFader::Instance()->IsTransparent())
            co_yield nullptr;
    }
    // Yielding the nested routine holds this one until the settings are applied, so the log line
    // written by FillList shows the final size and memo.
    co_yield LoadSettingsRoutine();
    // Each step gives up one frame, so the list is filled three frames after the settings are
    // done.
    for (const char* step : {"settings done", "list next", "list filling"}) {
        Trace(step);
        co_yield nullptr;
    }
    FillList();
}

// A set settingsFolder takes precedence; otherwise the file lies in the application's persistent
// data folder.
std::filesystem::path DebugLauncher::SettingsPath() const {
    const std::filesystem::path folder = settingsFolder.empty()
                                             ? std::filesystem::path(eng::Application::persistentDataPath())
                                             : settingsFolder;
    return folder / kSettingsFileName;
}

std::string DebugLauncher::ReadText(const std::filesystem::path& path) {
    // Binary mode leaves line ends untouched. A file that cannot be opened gives the same empty
    // string as an empty file, and the caller takes both as "no settings".
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::string();
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void DebugLauncher::WriteText(const std::filesystem::path& path, const std::string& text) {
    // Replaces the whole previous content, and binary mode writes the text's bytes unchanged.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

eng::Routine DebugLauncher::LoadSettingsRoutine() {
    Trace("reading the settings");
    co_yield nullptr;
    ClearStatus();
    const std::string text = ReadText(SettingsPath());
    std::string memo;
    if (text.empty()) {
        PushStatus(kNoSettings);
    } else {
        PushStatus(kSettingsRead);
        const LauncherSettings settings = LauncherSettings::Read(text, savedWidth_, savedHeight_);
        // A problem is only logged; the memo and size that Read returned are used all the same.
        if (settings.problem)
            eng::Debug::LogWarning(
                fmt::format("Debug launcher: {}: {}", SettingsPath().string(), *settings.problem));
        memo = settings.memo;
        savedWidth_ = settings.width;
        savedHeight_ = settings.height;
        eng::Screen::SetResolution(savedWidth_, savedHeight_, eng::FullScreenMode::Windowed);
    }
    // Also runs without a settings file, in which case the memo field is emptied.
    if (memoInput)
        memoInput->set_text(memo);
    UiExtensions::SetObjectActive(buttonGroup.get(), true);
}

void DebugLauncher::SaveSettings() {
    Trace("saving the settings");
    const std::string memo = memoInput ? memoInput->text() : std::string();
    // Both stay hidden while the file is written, so the buttons cannot start a second save
    // meanwhile. The routine shows the buttons again and FillList the list.
    UiExtensions::SetObjectActive(buttonGroup.get(), false);
    UiExtensions::SetObjectActive(listArea.get(), false);
    StartCoroutine(SaveSettingsRoutine(memo));
}

// The memo is taken by value because the routine runs on after SaveSettings has returned; a
// reference to that method's local string would dangle after the first yield.
eng::Routine DebugLauncher::SaveSettingsRoutine(std::string memo) {
    Trace("writing the settings");
    co_yield nullptr;
    ClearStatus();
    const std::filesystem::path path = SettingsPath();
    WriteText(path, LauncherSettings::Format(memo, savedWidth_, savedHeight_));
    // With an error code, exists reports a file system failure as false and does not throw, so the
    // "saved" line is just left out.
    std::error_code error;
    if (std::filesystem::exists(path, error))
        PushStatus(kSettingsSaved);
    UiExtensions::SetObjectActive(buttonGroup.get(), true);
    for (const char* step : {"settings written", "list next"}) {
        Trace(step);
        co_yield nullptr;
    }
    FillList();
}

void DebugLauncher::FillList() {
    // Runs once at the start and again after each save, so the old entries have to go first or
    // they would be listed twice.
    entries_.clear();
    std::vector<std::string> options;
    if (MasterData::HasInstance())
        if (const auto* records = MasterData::Instance()->GetAll<CharacterRecord>())
            for (std::size_t i = 0; i < records->size(); ++i) {
                const MasterRecord& record = records->RecordAt(i);
                const auto index = static_cast<std::int32_t>(entries_.size());
                // The index is the entry's position: the third record gets 2, and its option is
                // the third one in the dropdown.
                entries_.push_back({record.GetInt(0), record.GetString(0), index});
                options.push_back(
                    fmt::format("{}{}{}", record.GetInt(0), kOptionSeparator, record.GetString(0)));
            }
    if (list) {
        list->ClearOptions();
        // Set before the new options arrive, so a selection from the previous filling does not
        // carry over.
        list->set_value(0);
        list->AddOptions(options);
        UiExtensions::SetObjectActive(listArea.get(), true);
        // Each filling adds one more listener, as the launcher always did; they all write the same texts.
        list->onValueChanged.AddListener([this](int value) { OnListChanged(value); });
    }
    listed_ = true;
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("Debug launcher: {} entries listed; status {}; window {} x {}; memo \"{}\"",
                    entries_.size(), fmt::join(statusLines_, " / "), savedWidth_, savedHeight_,
                    memoInput ? memoInput->text() : std::string()));
}

void DebugLauncher::WireInputs() {
    if (idInput)
        idInput->onEndEdit.AddListener([this](const std::string&) { FindById(); });
    if (nameInput)
        nameInput->onEndEdit.AddListener([this](const std::string&) { FindByName(); });
}

void DebugLauncher::OnListChanged(std::int32_t value) {
    // Ignores a value that has no entry: with three entries only 0, 1 and 2 pass.
    if (entries_.empty() || value < 0 || value >= static_cast<std::int32_t>(entries_.size()))
        return;
    const DebugLauncherEntry& entry = entries_[static_cast<std::size_t>(value)];
    if (idInput)
        idInput->set_text(std::to_string(entry.id));
    if (nameInput)
        nameInput->set_text(entry.name);
}

// Runs when editing of the id field ends. Text that is not a whole number throws, while a valid id
// that no entry has falls back to the first entry. If an id occurs twice, the first entry wins.
void DebugLauncher::FindById() {
    const std::string text = idInput ? idInput->text() : std::string();
    const std::optional<std::int32_t> id = LauncherSettings::ParseWhole(text);
    if (!id)
        throw eng::FormatException(fmt::format("Debug launcher: the id '{}' is not a whole number", text));
    for (const DebugLauncherEntry& entry : entries_)
        if (entry.id == *id) {
            if (nameInput)
                nameInput->set_text(entry.name);
            if (list)
                list->set_value(entry.index);
            return;
        }
    SelectFirst();
}

// Unlike FindById this never rejects the text: an empty or unknown name selects the first entry.
// The name must match exactly, including case.
void DebugLauncher::FindByName() {
    const std::string text = nameInput ? nameInput->text() : std::string();
    if (!text.empty())
        for (const DebugLauncherEntry& entry : entries_)
            if (entry.name == text) {
                if (idInput)
                    idInput->set_text(std::to_string(entry.id));
                if (list)
                    list->set_value(entry.index);
                return;
            }
    SelectFirst();
}

// The common fallback of both finders. It overwrites the typed text, so that list, id and name
// agree again; with no entries all three stay as they are.
void DebugLauncher::SelectFirst() {
    if (entries_.empty())
        return;
    const DebugLauncherEntry& first = entries_.front();
    if (list)
        list->set_value(first.index);
    if (idInput)
        idInput->set_text(std::to_string(first.id));
    if (nameInput)
        nameInput->set_text(first.name);
}

void DebugLauncher::ClearStatus() {
    // Only the stored lines are emptied; the text on screen changes with the next PushStatus.
    statusLines_ = {};
}

void DebugLauncher::PushStatus(const std::string& message) {
    if (!statusText)
        return;
    // Shifted from the oldest line upwards, since the other order would copy the newest line into
    // all places. With lines a, b, c, pushing d gives d, a, b and drops c.
    statusLines_[2] = statusLines_[1];
    statusLines_[1] = statusLines_[0];
    statusLines_[0] = message;
    statusText->set_text(
        fmt::format("{}\n{}\n{}\n{}", kStatusLead, statusLines_[0], statusLines_[1], statusLines_[2]));
}

void DebugLauncher::StartGame() {
    // Applied even when the list is empty and no game is started.
    eng::Screen::SetResolution(savedWidth_, savedHeight_, eng::FullScreenMode::Windowed);
    if (!list || list->options().empty())
        return;
    // A negative value turns into a huge number in this cast, so the single comparison below
    // catches both ends of the range.
    const auto selected = static_cast<std::size_t>(list->value());
    if (selected >= entries_.size())
        throw eng::ArgumentOutOfRangeException(
            fmt::format("Debug launcher: entry {} of {}", selected, entries_.size()));
    // Has to come before the store is read, so that the log line counts the characters and
    // formation of the new game.
    ResetGame();
    const UserDataManager& store = UserDataManager::Instance();
    std::vector<std::int32_t> formation;
    // A missing entry is logged as 0, the same number an empty slot has.
    for (const auto& entry : store.GetPartyEntries())
        formation.push_back(entry != nullptr ? entry->GetCharacterId() : 0);
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("Debug launcher: a new game on entry {} ({}): {} characters, formation {}",
                    entries_[selected].id, entries_[selected].name, store.GetCharacters(false).size(),
                    fmt::join(formation, " ")));
    if (UiFader::HasInstance())
        UiFader::Instance()->CrossFade(0.0f);
    UiExtensions::SetObjectActive(startPanel.get(), false);
    starting_ = true;
    StartCoroutine(LoadGameRoutine());
}

// The order matters: the reset clears the way, then a first character is made sure of, and only
// then is the party filled, since FillParty can place only characters that already exist.
void DebugLauncher::ResetGame() {
    NewGameSetup::ResetAll();
    EnsureFirstCharacter();
    FillParty();
    RegisterNameVariables();
}

eng::Routine DebugLauncher::LoadGameRoutine() {
    MainSceneSetController::StartMainMode();
    SceneRegistry& registry = SceneRegistry::Instance();
    // Gives up frames until the registry is idle; the load is completed only after that.
    while (!registry.IsIdle())
        co_yield nullptr;
    registry.CompleteLoad();
}

void DebugLauncher::EnsureFirstCharacter() {
    UserDataManager& store = UserDataManager::Instance();
    // A character left by the reset is enough; one is created only when there is none.
    if (!store.GetCharacters(false).empty())
        return;
    const GameConstantRecord* constant = GameConstants::Find(kFirstCharacterKey);
    // Without the constant the character with id 1 is used.
    const std::int32_t id = constant != nullptr ? constant->GetValue() : 1;
    CharacterCreation::CreateFromMaster(RecordLookup::Find<CharacterRecord>(id),
                                        fmt::format(fmt::runtime(kFirstCharacterName), id));
}

// Gives each character that is not yet in the party a free slot. With slots 5, 0, 0 and characters
// 5 and 7, 5 is skipped and 7 goes into slot 1. Once no slot is free, the remaining characters
// stay out.
void DebugLauncher::FillParty() {
    UserDataManager& store = UserDataManager::Instance();
    for (const auto& character : store.GetCharacters(false)) {
        // Read again for each character, so the slot filled for the previous one counts as taken.
        const UserDataManager::EntryList entries = store.GetPartyEntries();
        bool placed = false;
        for (const auto& entry : entries)
            placed = placed || (entry != nullptr && entry->GetCharacterId() == character->GetId());
        if (placed)
            continue;
        // Into the first free slot: a placement never takes a member's slot.
        for (std::size_t slot = 0; slot < entries.size(); ++slot)
            if (entries[slot] != nullptr && entries[slot]->GetCharacterId() == 0) {
                PartyFacade::Instance().SetActiveEntry(static_cast<std::int32_t>(slot), character->GetId(),
                                                       1);
                break;
            }
    }
}

void DebugLauncher::RegisterNameVariables() {
    TitleSceneController::LoadMessageVariables();
}

}  // namespace game
