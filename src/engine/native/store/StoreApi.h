#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/native/store/FakeStore.h"
#include "engine/native/store/StoreTypes.h"

namespace eng {

// The store platform's flat API, one function per entry point the game uses, answered by the current
// engine's FakeStore. While the platform is not running every call answers its failure value.
class StoreApi {
public:
    StoreApi() = delete;

    // --- life cycle --------------------------------------------------------------------------------------
    static bool Init();
    static void Shutdown();
    // Delivers queued callbacks to their handlers and completes pending asynchronous calls.
    static void RunCallbacks();
    static bool IsRunning();
    static std::uint32_t GetAppId();
    static void SetWarningMessageHook(std::function<void(int severity, const std::string& text)> hook);

    // Registers a handler for callbacks of type T; answers a handle for unregistering.
    template <class T>
    static int RegisterCallback(std::function<void(const T&)> handler) {
        return RegisterRaw(T::kCallbackId, [handler = std::move(handler)](const void* data) {
            handler(*static_cast<const T*>(data));
        });
    }
    static void UnregisterCallback(int handle);

    // --- apps, user, input ---------------------------------------------------------------------------
    static std::string GetCurrentGameLanguage();
    static std::uint64_t GetSteamID();
    static StoreInputHandle GetControllerForGamepadIndex(int index);
    static StoreInputType GetInputTypeForHandle(StoreInputHandle handle);

    // --- utils: the on-screen keyboard and asynchronous calls ---------------------------------------
    static bool ShowGamepadTextInput(int inputMode, int lineMode, const std::string& description,
                                     std::uint32_t maxChars, const std::string& existingText);
    static std::uint32_t GetEnteredGamepadTextLength();
    // The entered text when it fits in `size` bytes with its terminator.
    static bool GetEnteredGamepadTextInput(std::string& text, std::uint32_t size);
    static bool IsAPICallCompleted(StoreApiCall call, bool* failed);

    // --- remote storage --------------------------------------------------------------------------------
    static bool IsCloudEnabledForApp();
    static bool IsCloudEnabledForAccount();
    static std::int32_t GetFileCount();
    static std::string GetFileNameAndSize(std::int32_t index, std::int32_t* size);
    static std::int32_t GetFileSize(const std::string& name);
    static std::int64_t GetFileTimestamp(const std::string& name);
    static StoreApiCall FileWriteAsync(const std::string& name, const void* data, std::uint32_t size);
    static StoreApiCall FileReadAsync(const std::string& name, std::uint32_t offset, std::uint32_t size);
    static bool FileReadAsyncComplete(StoreApiCall call, void* buffer, std::uint32_t size);
    static bool FileForget(const std::string& name);
    static bool FileDelete(const std::string& name);

    // --- user statistics and achievements -------------------------------------------------------------
    static bool RequestCurrentStats();
    static bool GetStat(const std::string& name, std::int32_t* value);
    static bool SetStat(const std::string& name, std::int32_t value);
    static bool GetAchievement(const std::string& name, bool* achieved);
    static bool SetAchievement(const std::string& name);
    static bool StoreStats();
    static std::uint32_t GetNumAchievements();
    static std::string GetAchievementName(std::uint32_t index);
    static bool ResetAllStats(bool achievementsToo);

private:
    static int RegisterRaw(int callbackId, std::function<void(const void*)> handler);
};

}  // namespace eng
