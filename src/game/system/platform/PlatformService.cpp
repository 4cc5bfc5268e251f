/*
 * Puts the store API behind game-side calls for language, user, controller, cloud files,
 * statistics, achievements and text input. Boot adds the API host and runs the start-up coroutine,
 * which starts the API, registers the callbacks and asks for the current statistics. Update pumps
 * the API, and the answers arrive in the On... handlers, where the statistics and achievement ones
 * drop data for another game id. While initialized_ is false, the language, user and controller
 * queries answer fallbacks and the keyboard does not open.
 */
#include "game/system/platform/PlatformService.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/native/store/StoreApi.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/config/LanguageCodes.h"
#include "game/system/input/InputServiceHooks.h"
#include "game/system/platform/PlatformApiHost.h"

namespace game {

namespace {
void Note(const std::string& text) {
    eng::Debug::Log("PlatformService: " + text);
}

// The platform's input-text modes.
constexpr int kNormalInputMode = 0;
constexpr int kSingleLineMode = 0;
}  // namespace

void PlatformService::Awake() {
    // When registration is refused, the hook is left as it is, so it keeps asking the instance
    // that set it.
    if (!RegisterInstance())
        return;
    // The input services ask which button glyphs to show through this hook.
    InputServiceHooks::Current().controllerFamily = [self = eng::Ref<PlatformService>(this)] {
        // The lambda holds its own reference and tests it on each call, answering the default
        // family when it is empty.
        return self ? self->GetControllerType() : kDefaultController;
    };
}

void PlatformService::Boot() {
    // Added before the coroutine starts, because StartupRoutine looks for the host on this same
    // object and turns to the recorded instance only when it finds none.
    gameObject()->AddComponent<PlatformApiHost>();
    StartCoroutine(StartupRoutine());
}

eng::Routine PlatformService::StartupRoutine() {
    PlatformApiHost* host = gameObject()->GetComponent<PlatformApiHost>();
    const bool started = host != nullptr ? host->StartApi() : PlatformApiHost::Instance().StartApi();
    // Leaving here keeps initialized_ false, so Update pumps nothing and Shutdown has no API to
    // close.
    if (!started) {
        Note("the platform is not running; its services answer their fallbacks");
        co_return;
    }
    // The order matters: the handlers compare incoming data with gameId_, so it is read first, and
    // they are registered before the statistics are requested so that the answer finds them.
    gameId_ = eng::StoreApi::GetAppId();
    initialized_ = true;
    RegisterCallbacks();
    eng::StoreApi::RequestCurrentStats();
    Note(fmt::format("started for game {}", gameId_));
}

void PlatformService::RegisterCallbacks() {
    // Dropping the old handles first keeps a second call from delivering each event twice. The
    // lambdas capture this, so they must be unregistered before the object goes away; Shutdown
    // does that.
    UnregisterCallbacks();
    callbackHandles_.push_back(eng::StoreApi::RegisterCallback<eng::StoreUserStatsReceived>(
        [this](const eng::StoreUserStatsReceived& d) { OnStatsReceived(d); }));
    callbackHandles_.push_back(eng::StoreApi::RegisterCallback<eng::StoreUserStatsStored>(
        [this](const eng::StoreUserStatsStored& d) { OnStatsStored(d); }));
    callbackHandles_.push_back(eng::StoreApi::RegisterCallback<eng::StoreUserAchievementStored>(
        [this](const eng::StoreUserAchievementStored& d) { OnAchievementStored(d); }));
    callbackHandles_.push_back(eng::StoreApi::RegisterCallback<eng::StoreGamepadTextInputDismissed>(
        [this](const eng::StoreGamepadTextInputDismissed& d) { OnTextInputDismissed(d); }));
}

void PlatformService::UnregisterCallbacks() {
    for (int handle : callbackHandles_)
        eng::StoreApi::UnregisterCallback(handle);
    callbackHandles_.clear();
}

void PlatformService::Update() {
    if (initialized_)
        eng::StoreApi::RunCallbacks();
}

void PlatformService::OnDestroy() {
    Shutdown();
}

void PlatformService::Shutdown() {
    // Callbacks are unregistered while the API is still running, then it is closed. Clearing
    // initialized_ makes a second call, such as OnDestroy after an explicit Shutdown, skip this
    // block.
    if (initialized_) {
        UnregisterCallbacks();
        eng::StoreApi::Shutdown();
        initialized_ = false;
    }
    ClearInstance();
}

std::int32_t PlatformService::GetGameLanguage() const {
    // Without the platform the operating system's language decides instead.
    if (!initialized_)
        return LanguageCodes::FromSystemLanguage();
    const std::string name = eng::StoreApi::GetCurrentGameLanguage();
    Note("game language '" + name + "'");
    return LanguageFromPlatformName(name);
}

// Several platform names may share one game language: both "spanish" and "latam" give Spanish,
// both "portuguese" and "brazilian" give Portuguese. The match is exact and case-sensitive, and a
// name outside the table gives English.
std::int32_t PlatformService::LanguageFromPlatformName(const std::string& name) {
    static const std::map<std::string, LanguageId> languages{
        {"japanese", LanguageId::Japanese},
        {"english", LanguageId::English},
        {"french", LanguageId::French},
        {"italian", LanguageId::Italian},
        {"german", LanguageId::German},
        {"spanish", LanguageId::Spanish},
        {"latam", LanguageId::Spanish},
        {"koreana", LanguageId::Korean},
        {"tchinese", LanguageId::ChineseTraditional},
        {"schinese", LanguageId::ChineseSimplified},
        {"russian", LanguageId::Russian},
        {"thai", LanguageId::Thai},
        {"portuguese", LanguageId::Portuguese},
        {"brazilian", LanguageId::Portuguese},
    };
    auto it = languages.find(name);
    return static_cast<std::int32_t>(it == languages.end() ? LanguageId::English : it->second);
}

// 0 stands for no user while the platform is not running.
std::uint64_t PlatformService::GetUserId() const {
    return initialized_ ? eng::StoreApi::GetSteamID() : 0;
}

std::int32_t PlatformService::GetControllerType() const {
    if (!initialized_)
        return defaultControllerType_;
    // Only the first gamepad, index 0, decides the family; other connected pads do not affect it.
    const eng::StoreInputHandle controller = eng::StoreApi::GetControllerForGamepadIndex(0);
    const eng::StoreInputType type = eng::StoreApi::GetInputTypeForHandle(controller);
    // Asked every frame by the input services: logged only when it changes.
    if (static_cast<int>(type) != lastLoggedInputType_) {
        lastLoggedInputType_ = static_cast<int>(type);
        Note(fmt::format("controller type {}", lastLoggedInputType_));
    }
    switch (type) {
        case eng::StoreInputType::SteamController:
            return kSteamController;
        case eng::StoreInputType::PS4Controller:
        case eng::StoreInputType::PS3Controller:
            return kPlayStationController;
        default:
            return kDefaultController;
    }
}

bool PlatformService::IsCloudEnabled() const {
    // Both switches must be on: the one for this game and the one for the user's whole account.
    return eng::StoreApi::IsCloudEnabledForApp() && eng::StoreApi::IsCloudEnabledForAccount();
}

std::int32_t PlatformService::GetCloudFileCount() const {
    return eng::StoreApi::GetFileCount();
}

std::string PlatformService::GetCloudFileNameAndSize(std::int32_t index, std::int32_t& size) const {
    return eng::StoreApi::GetFileNameAndSize(index, &size);
}

std::int32_t PlatformService::GetCloudFileSize(const std::string& name) const {
    return eng::StoreApi::GetFileSize(name);
}

std::int64_t PlatformService::GetCloudFileTimestamp(const std::string& name) const {
    return eng::StoreApi::GetFileTimestamp(name);
}

// Returns a handle at once rather than the outcome; pass it to GetCloudCallStatus until the answer
// is no longer 1.
eng::StoreApiCall PlatformService::WriteCloudFileAsync(const std::string& name, const void* bytes,
                                                       std::uint32_t size) {
    return eng::StoreApi::FileWriteAsync(name, bytes, size);
}

// First step of a read: keep the handle, poll GetCloudCallStatus until it answers 2, then collect
// the bytes with CompleteCloudRead.
eng::StoreApiCall PlatformService::ReadCloudFileAsync(const std::string& name, std::uint32_t offset,
                                                      std::uint32_t size) {
    return eng::StoreApi::FileReadAsync(name, offset, size);
}

// Takes the handle from ReadCloudFileAsync. The buffer must have room for size bytes.
bool PlatformService::CompleteCloudRead(eng::StoreApiCall handle, void* buffer, std::uint32_t size) {
    return eng::StoreApi::FileReadAsyncComplete(handle, buffer, size);
}

bool PlatformService::ForgetCloudFile(const std::string& name) {
    return eng::StoreApi::FileForget(name);
}

bool PlatformService::DeleteCloudFile(const std::string& name) {
    return eng::StoreApi::FileDelete(name);
}

// Walks the whole cloud listing until a name matches exactly, so the cost grows with the number of
// files. The size is fetched only because the listing call returns it along with the name.
bool PlatformService::HasCloudFile(const std::string& name) const {
    const std::int32_t count = GetCloudFileCount();
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t size = 0;
        if (GetCloudFileNameAndSize(i, size) == name)
            return true;
    }
    return false;
}

// Answers 1 while the call is pending, 2 when it succeeded and 3 when it failed. A handle of 0
// counts as failed, so a call that never started does not leave a caller polling forever.
std::int32_t PlatformService::GetCloudCallStatus(eng::StoreApiCall handle) const {
    if (handle == 0)
        return 3;
    bool failed = false;
    if (!eng::StoreApi::IsAPICallCompleted(handle, &failed))
        return 1;
    return failed ? 3 : 2;
}

std::int32_t PlatformService::GetStat(const std::string& name) const {
    std::int32_t value = 0;
    // A rejected name and a statistic that really is 0 both answer 0; GetStats tells them apart by
    // leaving the rejected name out.
    if (!eng::StoreApi::GetStat(name, &value))
        return 0;
    Note("statistic '" + name + "'");
    return value;
}

// Each name is tried as a statistic first and as an achievement second, an unlocked one counting
// as 1 and a locked one as 0. A name that is neither gets no entry, so callers must look it up
// rather than assume it is there. Repeated names are asked for once if the first try gave a value.
std::map<std::string, std::int32_t> PlatformService::GetStats(const std::vector<std::string>& names) const {
    std::map<std::string, std::int32_t> values;
    for (const std::string& name : names) {
        if (values.contains(name))
            continue;
        std::int32_t value = 0;
        bool achieved = false;
        if (eng::StoreApi::GetStat(name, &value))
            values.emplace(name, value);
        else if (eng::StoreApi::GetAchievement(name, &achieved))
            values.emplace(name, achieved ? 1 : 0);
    }
    return values;
}

// The new value is committed to the platform by StoreStats, so several values can be set and then
// stored together.
bool PlatformService::SetStat(const std::string& name, std::int32_t value) {
    return eng::StoreApi::SetStat(name, value);
}

void PlatformService::SetAchievement(const std::string& name) {
    if (eng::StoreApi::SetAchievement(name))
        Note("achievement '" + name + "' set");
}

bool PlatformService::StoreStats() {
    return eng::StoreApi::StoreStats();
}

std::string PlatformService::GetAchievementName(std::uint32_t index) const {
    return eng::StoreApi::GetAchievementName(index);
}

bool PlatformService::ResetAllStats() {
    // The argument true resets the achievements along with the statistics. The returned bool tells
    // only whether the request for fresh values was accepted; the values themselves come later,
    // through OnStatsReceived.
    eng::StoreApi::ResetAllStats(true);
    return eng::StoreApi::RequestCurrentStats();
}

bool PlatformService::ShowTextInput(const std::string& description, const std::string& existingText,
                                    std::uint32_t maxChars, std::function<void(const std::string&)> onSubmit,
                                    std::function<void()> onCancel) {
    if (!initialized_)
        return false;
    // The callbacks are kept only once the keyboard has opened. On a false answer neither onSubmit
    // nor onCancel is called, so the caller has to handle that case itself. One pair is held at a
    // time, and a later successful call replaces it.
    if (!eng::StoreApi::ShowGamepadTextInput(kNormalInputMode, kSingleLineMode, description, maxChars,
                                             existingText)) {
        eng::Debug::LogWarning("PlatformService: the on-screen keyboard did not open");
        return false;
    }
    textInputCallbacks_.OnSubmit = std::move(onSubmit);
    textInputCallbacks_.OnCancel = std::move(onCancel);
    return true;
}

void PlatformService::LogProbeStat() const {
    Note(fmt::format("'{}' = {}", kProbeStatName, GetStat(kProbeStatName)));
}

void PlatformService::OnStatsReceived(const eng::StoreUserStatsReceived& data) {
    // Statistics events can concern other games of the same user, so the id is checked before
    // anything is logged.
    if (data.gameId != gameId_ || !PlatformApiHost::IsInitialized())
        return;
    if (data.result == eng::StoreResult::OK) {
        Note("statistics received");
        LogProbeStat();
    } else {
        Note(fmt::format("statistics not received: result {}", static_cast<int>(data.result)));
    }
}

void PlatformService::OnStatsStored(const eng::StoreUserStatsStored& data) {
    if (data.gameId != gameId_)
        return;
    if (data.result == eng::StoreResult::OK) {
        Note("statistics stored");
    } else if (data.result == eng::StoreResult::InvalidParam) {
        // Some statistic broke its constraints; the platform reverted the stored values.
        Note("statistics reverted: a value broke its constraints");
        if (PlatformApiHost::IsInitialized())
            LogProbeStat();
    } else {
        Note(fmt::format("statistics not stored: result {}", static_cast<int>(data.result)));
    }
}

void PlatformService::OnAchievementStored(const eng::StoreUserAchievementStored& data) {
    if (data.gameId != gameId_)
        return;
    // A maximum of 0 marks a full unlock; otherwise the event reports partial progress, such as
    // 3/10.
    if (data.maxProgress != 0)
        Note(fmt::format("achievement '{}' stored ({}/{})", data.achievementName, data.currentProgress,
                         data.maxProgress));
    else
        Note(fmt::format("achievement '{}' stored", data.achievementName));
}

void PlatformService::OnTextInputDismissed(const eng::StoreGamepadTextInputDismissed& data) {
    Note(fmt::format("callback {}: submitted {}, length {}", eng::StoreGamepadTextInputDismissed::kCallbackId,
                     data.submitted, data.submittedTextLength));
    // Taken out first: a callback may open the keyboard again.
    TextInputCallbacks callbacks = std::move(textInputCallbacks_);
    // A moved-from std::function has an unspecified value, so the member is emptied explicitly.
    // This must happen before either callback runs, or the callbacks of a newly opened keyboard
    // would be wiped.
    textInputCallbacks_ = {};
    if (data.submitted) {
        const std::uint32_t length = eng::StoreApi::GetEnteredGamepadTextLength();
        std::string text;
        // One more than the length leaves room for the terminating zero: a text of length 5 asks
        // for 6. If the text cannot be fetched, control falls through to OnCancel, so a submitted
        // input can still end as a cancel.
        if (eng::StoreApi::GetEnteredGamepadTextInput(text, length + 1)) {
            if (callbacks.OnSubmit)
                callbacks.OnSubmit(text);
            return;
        }
    }
    if (callbacks.OnCancel)
        callbacks.OnCancel();
}

}  // namespace game
