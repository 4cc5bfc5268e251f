#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/system/assets/AssetLoadRequest.h"

namespace game {

class MasterRecord;

// Loads a field graphic that comes as a pair from one asset group: the main asset (a prefab) and the
// group's companion text under a fixed name. Idle (0) → loading (1) → loaded (2); the first `IsLoaded` after
// both requests finished moves to loaded and still answers false. `Release` unloads what arrived, drops the
// requests and goes back to idle.
class AssetPairLoader {
public:
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kLoading = 1;
    static constexpr std::int32_t kLoaded = 2;
    static constexpr const char* kCompanionName = "companion";

    using RequestReader = std::function<void(const std::string& group, const std::string& name)>;

    AssetPairLoader();

    void Load(const std::string& group, const std::string& assetName);
    // The group is the record's text column 0, the asset its lower-case form (ASCII letters only).
    void LoadForRecord(const MasterRecord& record);
    bool IsLoaded();
    void Release();
    // The group and asset of the main request; two empty texts after a release.
    void ReadFirstRequest(const RequestReader& reader) const;
    // The loaded companion of the group; null when it is not loaded.
    static eng::Object* GetCompanion(const std::string& group);

    std::int32_t GetState() const { return state_; }

private:
    std::int32_t state_ = kIdle;
    std::unique_ptr<std::vector<std::shared_ptr<AssetLoadRequest>>> requests_;
};

}  // namespace game
