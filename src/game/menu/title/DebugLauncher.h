#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/system/modes/SceneRootBase.h"

namespace eng {
class Canvas;
class Dropdown;
class GameObject;
class InputField;
class Text;
class Toggle;
}  // namespace eng

namespace game {

// One entry of the launcher's list: a character record's id and name, and its place in the list.
struct DebugLauncherEntry {
    std::int32_t id = 0;
    std::string name;
    std::int32_t index = 0;
};

// The debug launcher, a developer start in place of the title: it lists the character records in a drop-down
// (found again by their id or their name), keeps a small settings file (a memo and the window size) in the
// host's persistent folder, and starts a fresh game directly: the new-game reset, a first character when the
// party has none, every owned character in the formation and the message variables, then the main scene set.
// The settings line is outside text: a width or height that does not read keeps the start size, is logged and
// the launcher goes on. Main thread only.
class DebugLauncher : public SceneRootBase {
public:
    static constexpr const char* kSettingsFileName = "debug_launcher.txt";
    static constexpr const char* kDefaultNumber = "1";
    static constexpr const char* kStatusLead = "Launcher";
    static constexpr const char* kNoSettings = "No settings file";
    static constexpr const char* kSettingsRead = "Settings read";
    static constexpr const char* kSettingsSaved = "Settings saved";
    static constexpr const char* kOptionSeparator = ":";
    // The character made for a party that has none: the name format's one argument is its record id.
    static constexpr const char* kFirstCharacterKey = "StartCharacter1";
    static constexpr const char* kFirstCharacterName = "Debug {}";

    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::InputField> memoInput;
    eng::Ref<eng::GameObject> buttonGroup;
    eng::Ref<eng::GameObject> startPanel;
    eng::Ref<eng::Dropdown> list;
    eng::Ref<eng::InputField> numberInput;
    eng::Ref<eng::GameObject> listArea;
    eng::Ref<eng::Text> statusText;
    eng::Ref<eng::Toggle> toggle;
    eng::Ref<eng::InputField> idInput;
    eng::Ref<eng::InputField> nameInput;
    // Where the settings file lies: the host's persistent folder (empty: the engine's persistent data path).
    std::filesystem::path settingsFolder;

    void Start() override;
    void OnDestroy() override;

    eng::Routine StartRoutine();
    eng::Routine LoadSettingsRoutine();
    eng::Routine SaveSettingsRoutine(std::string memo);
    eng::Routine LoadGameRoutine();

    void FillList();
    void WireInputs();
    void OnListChanged(std::int32_t value);
    void FindById();
    void FindByName();
    void SelectFirst();

    std::filesystem::path SettingsPath() const;
    static std::string ReadText(const std::filesystem::path& path);
    static void WriteText(const std::filesystem::path& path, const std::string& text);
    void SaveSettings();

    void ClearStatus();
    void PushStatus(const std::string& message);

    void StartGame();
    void ResetGame();
    static void EnsureFirstCharacter();
    static void FillParty();
    static void RegisterNameVariables();

    const std::vector<DebugLauncherEntry>& entries() const { return entries_; }
    const std::array<std::string, 3>& statusLines() const { return statusLines_; }
    std::int32_t savedWidth() const { return savedWidth_; }
    std::int32_t savedHeight() const { return savedHeight_; }
    bool IsListed() const { return listed_; }
    bool IsStarting() const { return starting_; }

    std::string TypeName() const override { return "DebugLauncher"; }

private:
    std::array<std::string, 3> statusLines_;
    std::vector<DebugLauncherEntry> entries_;
    std::int32_t savedWidth_ = 0;
    std::int32_t savedHeight_ = 0;
    bool listed_ = false;
    bool starting_ = false;
};

}  // namespace game
