/*
 * Holds the scripted state of a simulated store platform: statistics, achievements, cloud files
 * and pending asynchronous calls. Tests set values up through the Define methods and read them
 * back as optionals, where an empty one means the name was not defined. The private helpers serve
 * StoreApi, a friend that works on the same state.
 */
#include "engine/native/store/FakeStore.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Engine.h"

namespace eng {

FakeStore& FakeStore::Current() {
    return Engine::Current().Service<FakeStore>();
}

// Only names the folder and creates nothing on disk. Without a current engine the path stays empty
// until SetCloudFolder is called.
FakeStore::FakeStore() {
    if (Engine* engine = Engine::CurrentOrNull())
        cloudFolder_ = engine->persistentRoot() / "store_cloud";
}

void FakeStore::DefineStat(const std::string& name, std::int32_t value) {
    stats_[name] = value;
}

// Redefining a name updates its entry in place, so names stay unique and keep the order of first
// definition.
void FakeStore::DefineAchievement(const std::string& name, bool achieved) {
    if (Achievement* a = FindAchievement(name))
        a->achieved = achieved;
    else
        achievements_.push_back({name, achieved});
}

std::optional<std::int32_t> FakeStore::StatValue(const std::string& name) const {
    auto it = stats_.find(name);
    return it == stats_.end() ? std::nullopt : std::optional<std::int32_t>(it->second);
}

std::optional<bool> FakeStore::AchievementValue(const std::string& name) const {
    for (const Achievement& a : achievements_)
        if (a.name == name)
            return a.achieved;
    return std::nullopt;
}

// Without a registered hook the warning is dropped.
void FakeStore::EmitWarning(int severity, const std::string& text) {
    if (warningHook_)
        warningHook_(severity, text);
}

std::size_t FakeStore::CallCount(const std::string& name) const {
    return static_cast<std::size_t>(std::count(calls_.begin(), calls_.end(), name));
}

std::size_t FakeStore::RegisteredCallbackCount() const {
    return registrations_.size();
}

std::optional<std::filesystem::path> FakeStore::CloudPath(const std::string& name) const {
    // Cloud file names are flat: anything that could name another folder is refused.
    if (name.empty() || name.size() > 255 || name == "." || name == ".." ||
        name.find_first_of("/\\:") != std::string::npos || name.find('\0') != std::string::npos)
        return std::nullopt;
    return cloudFolder_ / name;
}

std::vector<std::string> FakeStore::CloudFileNames() const {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that does not exist yet, as before the first write, gives an empty list rather than
    // an exception.
    if (!std::filesystem::is_directory(cloudFolder_, error))
        return names;
    for (const auto& entry : std::filesystem::directory_iterator(cloudFolder_, error))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// The outcome and any bytes read are fixed here, but the entry starts as not completed. Numbers
// count up from 1, so each new call gets its own entry.
StoreApiCall FakeStore::NewCall(bool failed, std::vector<std::uint8_t> bytes) {
    const StoreApiCall call = nextCall_++;
    apiCalls_[call] = PendingCall{false, failed, std::move(bytes)};
    return call;
}

// The pointer goes into a vector, so defining another achievement can invalidate it.
FakeStore::Achievement* FakeStore::FindAchievement(const std::string& name) {
    for (Achievement& a : achievements_)
        if (a.name == name)
            return &a;
    return nullptr;
}

}  // namespace eng
