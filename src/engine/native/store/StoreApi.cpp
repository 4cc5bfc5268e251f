/*
 * Answers a game store platform's calls from state held in the current FakeStore, keeping none of
 * its own. Init sets running_ from available_, Shutdown clears it, and most calls record their
 * name and then give a failure value while it is false. Asynchronous file work is done inside the
 * call that starts it, but its result shows only after RunCallbacks marks the call completed; the
 * same run hands queued records to the registered handlers. Cloud files are real files at the
 * paths CloudPath gives, while their write times are kept apart in cloudTimestamps_.
 */
#include "engine/native/store/StoreApi.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/platform/SystemClock.h"

namespace eng {

namespace {
// Looked up afresh by each call, so a call follows whichever FakeStore is current at that moment.
FakeStore& Store() {
    return FakeStore::Current();
}

std::int64_t UnixNow() {
    // Both tick counts share one origin, so their difference is the time since 1970; the integer
    // division drops a part second (2.5 seconds of ticks gives 2).
    const std::int64_t epoch = SystemClock::Ticks(1970, 1, 1);
    return (SystemClock::UtcNowTicks() - epoch) / SystemClock::TicksPerSecond;
}
}  // namespace

bool StoreApi::Init() {
    FakeStore& s = Store();
    s.Record("Init");
    // Overwrites the flag on each call: Init with available_ false also stops a store that was
    // running.
    s.running_ = s.available_;
    return s.running_;
}

void StoreApi::Shutdown() {
    FakeStore& s = Store();
    s.Record("Shutdown");
    s.running_ = false;
    // Undelivered records are dropped, while registrations, statistics and API calls stay and are
    // found again after a later Init.
    s.queued_.clear();
}

void StoreApi::RunCallbacks() {
    FakeStore& s = Store();
    if (!s.running_)
        return;
    // Done before any handler runs, so a handler can already collect the result of a call made
    // earlier.
    for (auto& [call, pending] : s.apiCalls_)
        pending.completed = true;
    // Handlers may queue more callbacks (a keyboard opened from a handler): those wait for the next run.
    std::vector<FakeStore::Queued> queued = std::move(s.queued_);
    // A moved-from vector has no guaranteed content; this makes it empty before handlers add to
    // it.
    s.queued_.clear();
    for (const FakeStore::Queued& q : queued) {
        // Handlers are copied out first because one may register or unregister and so change
        // registrations_ during the loop. Such a change counts from the next record on: a handler
        // removed by an earlier one still receives this record.
        std::vector<std::function<void(const void*)>> handlers;
        for (const FakeStore::Registration& r : s.registrations_)
            if (r.callbackId == q.id)
                handlers.push_back(r.handler);
        // The pointer is untyped; the id match above is what lets the wrapper made by
        // RegisterCallback cast it back to its own T.
        for (const auto& handler : handlers)
            handler(q.data.get());
    }
}

bool StoreApi::IsRunning() {
    return Store().running_;
}

std::uint32_t StoreApi::GetAppId() {
    FakeStore& s = Store();
    return s.running_ ? s.appId_ : 0;
}

void StoreApi::SetWarningMessageHook(std::function<void(int, const std::string&)> hook) {
    FakeStore& s = Store();
    s.Record("SetWarningMessageHook");
    s.warningHook_ = std::move(hook);
}

int StoreApi::RegisterRaw(int callbackId, std::function<void(const void*)> handler) {
    FakeStore& s = Store();
    s.Record("RegisterCallback");
    // The counter only goes up here, so an old handle does not come to mean a newer registration.
    // Running is not required: handlers may be registered before Init.
    const int handle = s.nextRegistration_++;
    s.registrations_.push_back({handle, callbackId, std::move(handler)});
    return handle;
}

void StoreApi::UnregisterCallback(int handle) {
    FakeStore& s = Store();
    s.Record("UnregisterCallback");
    std::erase_if(s.registrations_,
                  [handle](const FakeStore::Registration& r) { return r.handle == handle; });
}

std::string StoreApi::GetCurrentGameLanguage() {
    FakeStore& s = Store();
    s.Record("GetCurrentGameLanguage");
    return s.running_ ? s.language_ : std::string();
}

std::uint64_t StoreApi::GetSteamID() {
    FakeStore& s = Store();
    s.Record("GetSteamID");
    return s.running_ ? s.userId_ : 0;
}

StoreInputHandle StoreApi::GetControllerForGamepadIndex(int index) {
    FakeStore& s = Store();
    s.Record("GetControllerForGamepadIndex");
    // There is at most one controller: index 0 gives handle 1 when controller_ is set, and
    // anything else gives 0, no controller.
    return s.running_ && index == 0 && s.controller_ ? 1 : 0;
}

StoreInputType StoreApi::GetInputTypeForHandle(StoreInputHandle handle) {
    FakeStore& s = Store();
    s.Record("GetInputTypeForHandle");
    // controller_ is checked again because it may have been cleared since the handle was given
    // out, and it is dereferenced below.
    if (!s.running_ || handle != 1 || !s.controller_)
        return StoreInputType::Unknown;
    return *s.controller_;
}

bool StoreApi::ShowGamepadTextInput(int /*inputMode*/, int /*lineMode*/, const std::string& /*description*/,
                                    std::uint32_t /*maxChars*/, const std::string& /*existingText*/) {
    FakeStore& s = Store();
    s.Record("ShowGamepadTextInput");
    if (!s.running_ || !s.keyboardOpens_)
        return false;
    // The player's answer is prepared in keyboardAnswer_ and taken as the keyboard opens; only the
    // dismissal record waits for RunCallbacks. Submitting "Anna" reports length 4, while
    // cancelling reports 0 and clears any text entered earlier.
    const auto& [submitted, text] = s.keyboardAnswer_;
    s.enteredText_ = submitted ? std::optional<std::string>(text) : std::nullopt;
    s.QueueCallback(
        StoreGamepadTextInputDismissed{submitted, submitted ? static_cast<std::uint32_t>(text.size()) : 0u});
    return true;
}

std::uint32_t StoreApi::GetEnteredGamepadTextLength() {
    FakeStore& s = Store();
    s.Record("GetEnteredGamepadTextLength");
    return s.running_ && s.enteredText_ ? static_cast<std::uint32_t>(s.enteredText_->size()) : 0;
}

bool StoreApi::GetEnteredGamepadTextInput(std::string& text, std::uint32_t size) {
    FakeStore& s = Store();
    s.Record("GetEnteredGamepadTextInput");
    // The extra one is room for a terminator: "Anna" needs size 5, and size 4 fails. On failure
    // the caller's text is left untouched.
    if (!s.running_ || !s.enteredText_ || s.keyboardTextUnreadable_ || size < s.enteredText_->size() + 1)
        return false;
    text = *s.enteredText_;
    return true;
}

bool StoreApi::IsAPICallCompleted(StoreApiCall call, bool* failed) {
    FakeStore& s = Store();
    auto it = s.apiCalls_.find(call);
    // An unknown call reads as not completed, and so does a read already collected by
    // FileReadAsyncComplete. The failed flag is written only when the answer is true.
    if (it == s.apiCalls_.end() || !it->second.completed)
        return false;
    if (failed != nullptr)
        *failed = it->second.failed;
    return true;
}

bool StoreApi::IsCloudEnabledForApp() {
    FakeStore& s = Store();
    s.Record("IsCloudEnabledForApp");
    return s.running_ && s.cloudForApp_;
}

bool StoreApi::IsCloudEnabledForAccount() {
    FakeStore& s = Store();
    s.Record("IsCloudEnabledForAccount");
    return s.running_ && s.cloudForAccount_;
}

std::int32_t StoreApi::GetFileCount() {
    FakeStore& s = Store();
    s.Record("GetFileCount");
    return s.running_ ? static_cast<std::int32_t>(s.CloudFileNames().size()) : 0;
}

std::string StoreApi::GetFileNameAndSize(std::int32_t index, std::int32_t* size) {
    FakeStore& s = Store();
    s.Record("GetFileNameAndSize");
    // Cleared first, so each failure path below leaves size 0 beside the empty name.
    if (size != nullptr)
        *size = 0;
    if (!s.running_)
        return std::string();
    // The list is taken again on each call, so an index is good only while the set of files stays
    // the same.
    const std::vector<std::string> names = s.CloudFileNames();
    if (index < 0 || index >= static_cast<std::int32_t>(names.size()))
        return std::string();
    const std::string& name = names[static_cast<std::size_t>(index)];
    if (size != nullptr)
        *size = GetFileSize(name);
    return name;
}

std::int32_t StoreApi::GetFileSize(const std::string& name) {
    FakeStore& s = Store();
    s.Record("GetFileSize");
    if (!s.running_)
        return 0;
    const auto path = s.CloudPath(name);
    std::error_code error;
    // The error_code overloads report failure without throwing. A missing file gives 0, the same
    // as an empty one.
    if (!path || !std::filesystem::is_regular_file(*path, error))
        return 0;
    return static_cast<std::int32_t>(std::filesystem::file_size(*path, error));
}

std::int64_t StoreApi::GetFileTimestamp(const std::string& name) {
    FakeStore& s = Store();
    s.Record("GetFileTimestamp");
    if (!s.running_)
        return 0;
    // The time comes from the table FileWriteAsync fills, not from the disk, so a file without an
    // entry there gives 0.
    auto it = s.cloudTimestamps_.find(name);
    return it == s.cloudTimestamps_.end() ? 0 : it->second;
}

StoreApiCall StoreApi::FileWriteAsync(const std::string& name, const void* data, std::uint32_t size) {
    FakeStore& s = Store();
    s.Record("FileWriteAsync");
    const auto path = s.CloudPath(name);
    // Returning 0 means no call was started; a failure further down still returns a call, which
    // reports it once completed. Null data is accepted when size is 0.
    if (!s.running_ || !path || (data == nullptr && size > 0))
        return 0;
    // Leaves before the disk is touched, so an existing file and its timestamp survive a simulated
    // failure.
    if (s.cloudCallsFail_)
        return s.NewCall(true);
    std::error_code error;
    // The error needs no check of its own: without the folder the stream fails to open and the
    // call is made as failed.
    std::filesystem::create_directories(s.cloudFolder_, error);
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    if (size > 0)
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    const bool written = static_cast<bool>(out);
    out.close();
    if (written)
        s.cloudTimestamps_[name] = UnixNow();
    return s.NewCall(!written);
}

StoreApiCall StoreApi::FileReadAsync(const std::string& name, std::uint32_t offset, std::uint32_t size) {
    FakeStore& s = Store();
    s.Record("FileReadAsync");
    const auto path = s.CloudPath(name);
    if (!s.running_ || !path)
        return 0;
    std::ifstream in(*path, std::ios::binary);
    if (s.cloudCallsFail_ || !in)
        return s.NewCall(true);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The offset is checked first so that the unsigned subtraction cannot wrap. With 10 bytes,
    // offset 4 and size 6 pass, size 7 fails, and offset 11 fails before subtracting.
    if (offset > bytes.size() || size > bytes.size() - offset)
        return s.NewCall(true);
    // The bytes are copied now, so a write made before the result is collected does not alter it.
    return s.NewCall(false, std::vector<std::uint8_t>(bytes.begin() + offset, bytes.begin() + offset + size));
}

bool StoreApi::FileReadAsyncComplete(StoreApiCall call, void* buffer, std::uint32_t size) {
    FakeStore& s = Store();
    s.Record("FileReadAsyncComplete");
    auto it = s.apiCalls_.find(call);
    // A refusal keeps the call, so the caller can try again after RunCallbacks or with a larger
    // buffer.
    if (!s.running_ || it == s.apiCalls_.end() || !it->second.completed || it->second.failed ||
        buffer == nullptr || size < it->second.bytes.size())
        return false;
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!it->second.bytes.empty())
        std::memcpy(buffer, it->second.bytes.data(), it->second.bytes.size());
    // Erasing makes the result collectable once; a second attempt with this call answers false.
    s.apiCalls_.erase(it);
    return true;
}

bool StoreApi::FileForget(const std::string& name) {
    FakeStore& s = Store();
    s.Record("FileForget");
    const auto path = s.CloudPath(name);
    std::error_code error;
    // Changes nothing: the file and its timestamp stay, and the answer is whether the file exists.
    return s.running_ && path && std::filesystem::is_regular_file(*path, error);
}

bool StoreApi::FileDelete(const std::string& name) {
    FakeStore& s = Store();
    s.Record("FileDelete");
    const auto path = s.CloudPath(name);
    std::error_code error;
    // remove answers false when there was nothing to delete, so a second delete of the same name
    // fails.
    if (!s.running_ || !path || !std::filesystem::remove(*path, error))
        return false;
    s.cloudTimestamps_.erase(name);
    return true;
}

bool StoreApi::RequestCurrentStats() {
    FakeStore& s = Store();
    s.Record("RequestCurrentStats");
    if (!s.running_)
        return false;
    // The values can be read without waiting; the record only announces them and carries OK.
    s.QueueCallback(StoreUserStatsReceived{s.appId_, StoreResult::OK});
    return true;
}

bool StoreApi::GetStat(const std::string& name, std::int32_t* value) {
    FakeStore& s = Store();
    s.Record("GetStat");
    auto it = s.stats_.find(name);
    if (!s.running_ || it == s.stats_.end())
        return false;
    if (value != nullptr)
        *value = it->second;
    return true;
}

bool StoreApi::SetStat(const std::string& name, std::int32_t value) {
    FakeStore& s = Store();
    s.Record("SetStat");
    auto it = s.stats_.find(name);
    // Sets only a statistic that stats_ already holds; an unknown name fails and is not added.
    if (!s.running_ || it == s.stats_.end())
        return false;
    it->second = value;
    return true;
}

bool StoreApi::GetAchievement(const std::string& name, bool* achieved) {
    FakeStore& s = Store();
    s.Record("GetAchievement");
    FakeStore::Achievement* a = s.FindAchievement(name);
    if (!s.running_ || a == nullptr)
        return false;
    if (achieved != nullptr)
        *achieved = a->achieved;
    return true;
}

bool StoreApi::SetAchievement(const std::string& name) {
    FakeStore& s = Store();
    s.Record("SetAchievement");
    FakeStore::Achievement* a = s.FindAchievement(name);
    if (!s.running_ || a == nullptr)
        return false;
    a->achieved = true;
    return true;
}

bool StoreApi::StoreStats() {
    FakeStore& s = Store();
    s.Record("StoreStats");
    if (!s.running_)
        return false;
    // SetStat and SetAchievement have already changed the values in place, so only the
    // confirmation is queued.
    s.QueueCallback(StoreUserStatsStored{s.appId_, StoreResult::OK});
    return true;
}

std::uint32_t StoreApi::GetNumAchievements() {
    FakeStore& s = Store();
    s.Record("GetNumAchievements");
    return s.running_ ? static_cast<std::uint32_t>(s.achievements_.size()) : 0;
}

std::string StoreApi::GetAchievementName(std::uint32_t index) {
    FakeStore& s = Store();
    s.Record("GetAchievementName");
    if (!s.running_ || index >= s.achievements_.size())
        return std::string();
    return s.achievements_[index].name;
}

bool StoreApi::ResetAllStats(bool achievementsToo) {
    FakeStore& s = Store();
    s.Record("ResetAllStats");
    if (!s.running_)
        return false;
    // Values go to zero but the names stay, so GetStat and SetStat keep working afterwards.
    for (auto& [name, value] : s.stats_)
        value = 0;
    if (achievementsToo)
        for (FakeStore::Achievement& a : s.achievements_)
            a.achieved = false;
    return true;
}

}  // namespace eng
