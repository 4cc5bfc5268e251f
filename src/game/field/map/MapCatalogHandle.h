#pragma once

#include <memory>
#include <string>

#include "game/field/map/MapCatalog.h"
#include "game/system/assets/AssetLoadRequest.h"

namespace game {

// One map group's catalogue load: the group and the catalogue's asset name and, once its text arrived and
// read, the catalogue. A text that is missing or does not read leaves it failed with the reason.
class MapCatalogHandle {
public:
    MapCatalogHandle() = default;
    MapCatalogHandle(std::string group, std::string name)
        : group_(std::move(group)), name_(std::move(name)) {}

    // Polls the text request while it runs; true once loaded or failed.
    bool Poll();
    bool IsLoaded() const { return catalog_ != nullptr; }
    bool HasFailed() const { return !error_.empty(); }
    const std::string& GetError() const { return error_; }
    const std::string& GetGroup() const { return group_; }
    const std::string& GetName() const { return name_; }
    const std::shared_ptr<MapCatalog>& GetCatalog() const { return catalog_; }
    // Reads the text into the catalogue (the failure is kept, not thrown).
    void Read(const std::string& text);
    void SetRequest(std::shared_ptr<AssetLoadRequest> request) { request_ = std::move(request); }
    void Fail(std::string reason) { error_ = std::move(reason); }
    // Drops the request (its callback) and the catalogue.
    void Release();

private:
    std::string group_;
    std::string name_;
    std::shared_ptr<MapCatalog> catalog_;
    std::shared_ptr<AssetLoadRequest> request_;
    std::string error_;
};

// Starts catalogue loads.
class MapCatalogLoader {
public:
    MapCatalogLoader() = delete;

    // A handle of the group's catalogue: read at once when the field keeps the text among its extra assets,
    // otherwise requested (as a text asset of the group) and read when it arrives.
    static std::shared_ptr<MapCatalogHandle> StartLoad(const std::string& group,
                                                       const std::string& catalogueName);
};

}  // namespace game
