#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/native/store/StoreTypes.h"
#include "game/core/MonoSingleton.h"
#include "game/system/platform/TextInputCallbacks.h"

namespace game {

// The game's door to the store platform: the game language, the controller type, the user id, cloud files,
// statistics and achievements, and the on-screen game-pad keyboard. While the platform API is not running
// the language, controller-type and keyboard operations fall back (system language, default controller,
// keyboard not shown); the cloud and statistics operations pass the platform's answers on as they are.
// Platform callbacks arrive inside the per-frame callback run, on the main thread.
class PlatformService final : public MonoSingleton<PlatformService> {
public:
    // Controller types (which button glyphs to show).
    static constexpr std::int32_t kDefaultController = 1;
    static constexpr std::int32_t kPlayStationController = 2;
    static constexpr std::int32_t kSteamController = 3;
    // The statistic read back when statistics arrive or were reverted.
    static constexpr const char* kProbeStatName = "stat_battles_won";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Adds the API host to this object and starts the platform (see StartupRoutine).
    void Boot();
    void RegisterCallbacks();
    void UnregisterCallbacks();
    // Unregisters the callbacks and shuts the API down when it runs; then forgets the instance.
    void Shutdown();

    bool IsInitialized() const { return initialized_; }
    std::uint64_t GetGameId() const { return gameId_; }

    // The game language id (1-12) of the platform's language; the system language's when not running.
    std::int32_t GetGameLanguage() const;
    // The language id of a platform language name; English for a name the game does not know.
    static std::int32_t LanguageFromPlatformName(const std::string& name);
    // The current user's id; 0 when not running.
    std::uint64_t GetUserId() const;
    // 1, 2 or 3 (see the constants); the default when not running.
    std::int32_t GetControllerType() const;
    // The type answered while the platform is not running (a developer's choice of button glyphs).
    void SetControllerType(std::int32_t type) { defaultControllerType_ = type; }

    // Cloud files.
    bool IsCloudEnabled() const;
    std::int32_t GetCloudFileCount() const;
    std::string GetCloudFileNameAndSize(std::int32_t index, std::int32_t& size) const;
    std::int32_t GetCloudFileSize(const std::string& name) const;
    std::int64_t GetCloudFileTimestamp(const std::string& name) const;
    eng::StoreApiCall WriteCloudFileAsync(const std::string& name, const void* bytes, std::uint32_t size);
    eng::StoreApiCall ReadCloudFileAsync(const std::string& name, std::uint32_t offset, std::uint32_t size);
    bool CompleteCloudRead(eng::StoreApiCall handle, void* buffer, std::uint32_t size);
    bool ForgetCloudFile(const std::string& name);
    // Deletes the file from cloud storage; false when the platform is not running or the file is not there.
    bool DeleteCloudFile(const std::string& name);
    // Whether the file is among the cloud files.
    bool HasCloudFile(const std::string& name) const;
    // Where an asynchronous cloud call stands: 1 pending, 2 succeeded, 3 failed (also for the invalid
    // handle).
    std::int32_t GetCloudCallStatus(eng::StoreApiCall handle) const;

    // Statistics and achievements.
    std::int32_t GetStat(const std::string& name) const;
    // For each name once: the integer statistic of that name, else 1 or 0 for an achievement of that name;
    // names that are neither are left out.
    std::map<std::string, std::int32_t> GetStats(const std::vector<std::string>& names) const;
    bool SetStat(const std::string& name, std::int32_t value);
    void SetAchievement(const std::string& name);
    bool StoreStats();
    std::string GetAchievementName(std::uint32_t index) const;
    bool ResetAllStats();

    // Opens the on-screen keyboard (single line); false when the platform is not running or the keyboard
    // did not open. The callbacks are called when the player closes it.
    bool ShowTextInput(const std::string& description, const std::string& existingText,
                       std::uint32_t maxChars, std::function<void(const std::string&)> onSubmit,
                       std::function<void()> onCancel);
    const TextInputCallbacks& GetTextInputCallbacks() const { return textInputCallbacks_; }

private:
    eng::Routine StartupRoutine();
    void OnStatsReceived(const eng::StoreUserStatsReceived& data);
    void OnStatsStored(const eng::StoreUserStatsStored& data);
    void OnAchievementStored(const eng::StoreUserAchievementStored& data);
    void OnTextInputDismissed(const eng::StoreGamepadTextInputDismissed& data);
    void LogProbeStat() const;

    std::int32_t defaultControllerType_ = kDefaultController;
    bool initialized_ = false;
    TextInputCallbacks textInputCallbacks_;
    std::uint64_t gameId_ = 0;
    std::vector<int> callbackHandles_;
    mutable int lastLoggedInputType_ = -1;
};

}  // namespace game
