/*
 * Loads a test event script through the asset loader and logs how the event goes. BeginLoad
 * requests the asset, then Tick is polled until it hands over the text or gives up. The flags
 * loading_ and ended_ carry the progress between calls, and the end and error callbacks also set
 * ended_.
 */
#include "game/event/manager/DebugEventRunner.h"

#include <fmt/format.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/state/script/ScriptException.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

namespace {

const char* EndKindName(std::int32_t kind) {
    switch (static_cast<EventEndKind>(kind)) {
        case EventEndKind::kEndedNormally:
            return "EndedNormally";
        case EventEndKind::kMapChangeById:
            return "MapChangeById";
        case EventEndKind::kMapChangeToPrepared:
            return "MapChangeToPrepared";
        case EventEndKind::kSlotScreenOpened:
            return "SlotScreenOpened";
        case EventEndKind::kEndedWithKind6:
            return "EndedWithKind6";
    }
    // A kind without a name gives null, and OnEnded then logs its number.
    return nullptr;
}

}  // namespace

void DebugEventRunner::OnEnded(std::int32_t endKind, std::int64_t frameCount, std::int64_t stepCount) {
    ended_ = true;
    const char* name = EndKindName(endKind);
    eng::Debug::Log(fmt::format("Test event ended: {} after {} frames and {} steps",
                                name != nullptr ? std::string(name) : std::to_string(endKind), frameCount,
                                stepCount));
}

void DebugEventRunner::OnError(const ScriptException& error) {
    ended_ = true;
    eng::Debug::LogError(fmt::format("Test event failed: {}", error.what()));
}

void DebugEventRunner::OnWarning(const ScriptWarningException& warning) {
    // Unlike an error, a warning leaves ended_ alone.
    eng::Debug::LogWarning(fmt::format("Test event warning: {}", warning.what()));
}

bool DebugEventRunner::BeginLoad() {
    if (!AssetLoader::HasInstance() ||
        !AssetLoader::Instance()->TryLoadByName<eng::TextAsset>(kScriptGroup, kScriptName, false)) {
        eng::Debug::LogError(fmt::format("Test event: the script asset '{}' / '{}' cannot be loaded",
                                         kScriptGroup, kScriptName));
        return false;
    }
    loading_ = true;
    // Unscaled time keeps the timeout running when game time is slowed or stopped.
    loadStarted_ = eng::Time::unscaledTimeAsDouble();
    return true;
}

std::optional<std::string> DebugEventRunner::Tick() {
    // The text is handed over once, since success clears loading_. An empty answer can mean
    // waiting, finished or failed.
    if (!loading_ || ended_)
        return std::nullopt;
    AssetLoader* loader = AssetLoader::HasInstance() ? AssetLoader::Instance().get() : nullptr;
    // Tested before the timeout, so a load that completes late still counts.
    if (loader != nullptr && loader->IsLoadedByName(kScriptGroup, kScriptName)) {
        loading_ = false;
        if (const eng::TextAsset* asset = loader->GetByName<eng::TextAsset>(kScriptGroup, kScriptName)) {
            eng::Debug::Log(fmt::format("Test event script:\n{}", asset->text()));
            return asset->text();
        }
    } else if (loader != nullptr &&
               loader->IsLoading(ObjectRegistry::Instance().GetAddress(kScriptGroup, kScriptName)) &&
               eng::Time::unscaledTimeAsDouble() - loadStarted_ < kLoadTimeoutSeconds) {
        return std::nullopt;
    }
    // Reached when the loader is gone, the load stopped or ran out of time, or the loaded asset is
    // not available as a TextAsset.
    loading_ = false;
    ended_ = true;
    eng::Debug::LogError(
        fmt::format("Test event: the script asset '{}' / '{}' did not load", kScriptGroup, kScriptName));
    return std::nullopt;
}

}  // namespace game
