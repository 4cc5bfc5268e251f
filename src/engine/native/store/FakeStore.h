#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/native/store/StoreTypes.h"

namespace eng {

// The store platform's stand-in, one per engine (StoreApi is its face for the game). By default the platform
// is not running: Init fails and every call answers false, 0, an empty text or the invalid handle, so the
// game's fallbacks run. Tests script it: make it available, set the language, the controller, the user id,
// the keyboard's answer, statistics and achievements, and inspect the calls made. Cloud files live in a
// folder under the engine's persistent root. Callbacks and asynchronous calls complete in RunCallbacks, which
// the game calls once per frame.
class FakeStore {
public:
    // The current engine's store.
    static FakeStore& Current();

    FakeStore();

    // --- script ----------------------------------------------------------------------------------------
    // Whether Init succeeds (false by default: the platform is not running).
    void SetAvailable(bool available) { available_ = available; }
    void SetAppId(std::uint32_t appId) { appId_ = appId; }
    void SetLanguage(std::string language) { language_ = std::move(language); }
    void SetUserId(std::uint64_t id) { userId_ = id; }
    // The controller at game-pad index 0; nullopt: no controller.
    void SetController(std::optional<StoreInputType> type) { controller_ = type; }
    // Whether the keyboard opens, and how the player closes it (submitted with a text, or cancelled).
    void SetKeyboardOpens(bool opens) { keyboardOpens_ = opens; }
    void SetKeyboardAnswer(bool submitted, std::string text) {
        keyboardAnswer_ = {submitted, std::move(text)};
    }
    // Makes reading the entered text fail even after a submit.
    void SetKeyboardTextUnreadable(bool unreadable) { keyboardTextUnreadable_ = unreadable; }
    void SetCloudEnabled(bool forApp, bool forAccount) {
        cloudForApp_ = forApp;
        cloudForAccount_ = forAccount;
    }
    // Makes every later asynchronous cloud call complete as failed.
    void SetCloudCallsFail(bool fail) { cloudCallsFail_ = fail; }
    void DefineStat(const std::string& name, std::int32_t value);
    void DefineAchievement(const std::string& name, bool achieved = false);
    std::optional<std::int32_t> StatValue(const std::string& name) const;
    std::optional<bool> AchievementValue(const std::string& name) const;
    // Delivers a callback at the next RunCallbacks, as the platform would.
    template <class T>
    void QueueCallback(T data) {
        queued_.push_back({T::kCallbackId, std::make_shared<T>(std::move(data))});
    }
    // The platform's warning hook receives this text.
    void EmitWarning(int severity, const std::string& text);
    // Every API call made, by name, in order.
    const std::vector<std::string>& Calls() const { return calls_; }
    std::size_t CallCount(const std::string& name) const;
    void ClearCalls() { calls_.clear(); }
    const std::filesystem::path& CloudFolder() const { return cloudFolder_; }
    // Keeps the cloud files in FOLDER instead (made when the first file is written); names still cannot
    // leave it.
    void SetCloudFolder(std::filesystem::path folder) { cloudFolder_ = std::move(folder); }
    std::size_t RegisteredCallbackCount() const;

private:
    friend class StoreApi;

    struct Queued {
        int id;
        std::shared_ptr<void> data;
    };
    struct Registration {
        int handle;
        int callbackId;
        std::function<void(const void*)> handler;
    };
    struct PendingCall {
        bool completed = false;
        bool failed = false;
        std::vector<std::uint8_t> bytes;  // a read's result
    };
    struct Achievement {
        std::string name;
        bool achieved = false;
    };

    void Record(const char* name) { calls_.emplace_back(name); }
    // The file's path in the cloud folder; nullopt for a name that could leave the folder.
    std::optional<std::filesystem::path> CloudPath(const std::string& name) const;
    std::vector<std::string> CloudFileNames() const;
    StoreApiCall NewCall(bool failed, std::vector<std::uint8_t> bytes = {});
    Achievement* FindAchievement(const std::string& name);

    bool available_ = false;
    bool running_ = false;
    std::uint32_t appId_ = 1000;
    std::string language_ = "english";
    std::uint64_t userId_ = 76561197960265729ull;
    std::optional<StoreInputType> controller_;
    bool keyboardOpens_ = true;
    std::pair<bool, std::string> keyboardAnswer_{false, std::string()};
    bool keyboardTextUnreadable_ = false;
    std::optional<std::string> enteredText_;
    bool cloudForApp_ = true;
    bool cloudForAccount_ = true;
    bool cloudCallsFail_ = false;
    std::filesystem::path cloudFolder_;
    std::map<std::string, std::int64_t> cloudTimestamps_;
    std::map<std::string, std::int32_t> stats_;
    std::vector<Achievement> achievements_;
    std::vector<Queued> queued_;
    std::vector<Registration> registrations_;
    int nextRegistration_ = 1;
    std::map<StoreApiCall, PendingCall> apiCalls_;
    StoreApiCall nextCall_ = 1;
    std::function<void(int, const std::string&)> warningHook_;
    std::vector<std::string> calls_;
};

}  // namespace eng
