#include "game/field/map/SavedMapStart.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/core/log/Log.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/state/save/SaveManager.h"

namespace game {

std::shared_ptr<SaveSlotRecord> SavedMapStart::KeepRunningGame() {
    if (auto kept = SaveManager::Instance().CaptureRunningGame(false))
        return std::make_shared<SaveSlotRecord>(std::move(*kept));
    return nullptr;
}

bool SavedMapStart::RequestSavedMap(std::int32_t slot, const std::shared_ptr<SaveSlotRecord>& kept) {
    auto request = std::make_shared<MapLoadRequest>();
    try {
        request->SetFromLocationState();
    } catch (const std::exception& error) {
        // The save was taken but its place is not in the tables: the running game goes back to what it was;
        // the file stays as it is.
        const bool restored = kept != nullptr && SaveManager::Instance().RestoreRunningGame(*kept);
        eng::Debug::LogError(fmt::format(
            "The save in slot {} cannot be continued: {}; {}", slot, error.what(),
            restored ? "the running game is left as it was" : "the running game could not be put back"));
        return false;
    }
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Load: slot {} loaded; map {} requested", slot, request->GetMapId()));
    FieldMapLoader::Instance().Load(*request, true);
    return true;
}

}  // namespace game
