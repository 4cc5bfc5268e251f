/*
 * Keeps the start-up record in one lazily made object: the last stage, the first failure and the
 * open waits. Stage calls overwrite the last stage, while a failure stays for the object's life.
 * The file helpers keep no state and ask the current engine's asset store.
 */
#include "game/app/BootProgress.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "game/core/log/Log.h"

namespace game {

namespace {
std::unique_ptr<BootProgress>& Slot() {
    static std::unique_ptr<BootProgress> instance;
    return instance;
}
}  // namespace

BootProgress& BootProgress::Instance() {
    std::unique_ptr<BootProgress>& instance = Slot();
    if (!instance) {
        // The callback empties the slot, so references taken earlier dangle after it runs; the
        // next call builds a blank record and registers again.
        ENG_REGISTER_STATIC_RESET([] { Slot().reset(); });
        instance = std::make_unique<BootProgress>();
    }
    return *instance;
}

void BootProgress::Reached(const std::string& stage) {
    lastStage_ = stage;
    Log::Instance().Write(LogLevel::General, "Start-up: " + stage);
}

void BootProgress::Finished(const std::string& stage) {
    Reached(stage);
    finished_ = true;
}

void BootProgress::Fail(const std::string& stage, const std::string& reason) {
    // Without this check a second failure would log the first one's line again.
    if (HasFailed())
        return;
    FailReported(stage, reason);
    eng::Debug::LogError(failure_);
}

void BootProgress::FailReported(const std::string& stage, const std::string& reason) {
    if (!failure_.empty())
        return;
    // The fixed words keep this non-empty even for empty arguments, so it doubles as the failed
    // flag.
    failure_ = fmt::format("Start-up failed at {}: {}", stage, reason);
    failedStage_ = stage;
}

void BootProgress::BeginWait(const std::string& what) {
    if (std::find(waits_.begin(), waits_.end(), what) == waits_.end())
        waits_.push_back(what);
}

void BootProgress::EndWait(const std::string& what) {
    // Text that matches no wait leaves the list unchanged.
    waits_.erase(std::remove(waits_.begin(), waits_.end(), what), waits_.end());
}

bool BootProgress::HasFile(const std::string& address) {
    return eng::Engine::Current().assets().Exists(address);
}

std::string BootProgress::MissingFile(const std::string& address, const std::string& extension) {
    const eng::AssetStore& store = eng::Engine::Current().assets();
    // Used for the message only: "title" with ".json" gives "title.json", while "title.txt" stays
    // as it is.
    const std::string file = std::filesystem::path(address).has_extension() ? address : address + extension;
    const std::string folder = store.root().string();
    if (store.Exists(address))
        return fmt::format("'{}' is in the data folder '{}' but could not be read", file, folder);
    return fmt::format("'{}' is missing from the data folder '{}'", file, folder);
}

}  // namespace game
