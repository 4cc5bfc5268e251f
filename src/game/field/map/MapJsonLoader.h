#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/mapfile/MapDocument.h"
#include "game/system/assets/AssetLoadRequest.h"

namespace game {

// Loads one map JSON text by (group, name) and reads it into a map document: at once when the text is
// loaded already, else once its request finishes. Idle (0) → loading (1) → done (2); a text that is missing
// when the request finishes, or that does not read as a map, ends it failed (3) with one error naming it.
class MapJsonLoader {
public:
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kLoading = 1;
    static constexpr std::int32_t kDone = 2;
    static constexpr std::int32_t kFailed = 3;
    static constexpr const char* kMissingText = "The map JSON text is not loaded";

    // One load: what was asked and, once read, the map.
    struct LoadRecord {
        std::string group;
        std::string name;
        std::optional<MapDocument> data;
    };

    MapJsonLoader();
    // A request still out no longer calls back.
    ~MapJsonLoader();
    MapJsonLoader(const MapJsonLoader&) = delete;
    MapJsonLoader& operator=(const MapJsonLoader&) = delete;

    // Replaces the current load.
    std::shared_ptr<LoadRecord> Load(const std::string& group, const std::string& name);
    // The completion step: the loaded text read into the current load.
    void OnLoaded(const std::string& group, const std::string& name);
    bool IsAllDone() const;
    // Done; a load whose request finished without its text fails here.
    bool IsDone();
    bool IsFailed() const { return state_ == kFailed; }
    const std::string& GetError() const { return error_; }
    void Release();

    std::int32_t GetState() const { return state_; }
    std::size_t RequestCount() const { return requests_ != nullptr ? requests_->size() : 0; }
    const std::shared_ptr<LoadRecord>& GetCurrentLoad() const { return current_; }

private:
    void Fail(std::string error);

    std::unique_ptr<std::vector<std::shared_ptr<AssetLoadRequest>>> requests_;
    std::shared_ptr<LoadRecord> current_;
    std::int32_t state_ = kIdle;
    std::string error_;
};

}  // namespace game
