/*
 * Brings a map JSON text from the asset registry into a parsed document. Load either completes at
 * once through OnLoaded or starts a request whose callback leads there later, and the caller polls
 * IsDone. The result is delivered in the shared record that Load returns, and failures go through
 * Fail into the state and the error text.
 */
#include "game/field/map/MapJsonLoader.h"

#include <fmt/format.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/json/JsonMapping.h"
#include "game/field/map/AssetRequestGroup.h"
#include "game/field/map/FieldMapBuilder.h"

namespace game {

MapJsonLoader::MapJsonLoader()
    : requests_(std::make_unique<std::vector<std::shared_ptr<AssetLoadRequest>>>()) {}

MapJsonLoader::~MapJsonLoader() {
    if (requests_ != nullptr)
        for (const std::shared_ptr<AssetLoadRequest>& request : *requests_)
            if (request != nullptr)
                request->Dispose();
}

std::shared_ptr<MapJsonLoader::LoadRecord> MapJsonLoader::Load(const std::string& group,
                                                               const std::string& name) {
    // A fresh record is made for each load, so a holder of an earlier record keeps that one
    // unchanged by this call.
    current_ = std::make_shared<LoadRecord>(LoadRecord{group, name, std::nullopt});
    error_.clear();
    if (FieldMapBuilder::GetRegistryAsset<eng::TextAsset>(group, name) != nullptr) {
        OnLoaded(group, name);
        return current_;
    }
    // Release drops the list, so loading again after it needs a new one.
    if (requests_ == nullptr)
        requests_ = std::make_unique<std::vector<std::shared_ptr<AssetLoadRequest>>>();
    auto request = std::make_shared<AssetLoadRequest>();
    request->onLoaded = [this](const std::string& g, const std::string& n) { OnLoaded(g, n); };
    request->Start<eng::TextAsset>(group, name, false);
    AssetRequestGroup::AddTo(requests_.get(), request);
    state_ = kLoading;
    return current_;
}

void MapJsonLoader::OnLoaded(const std::string& group, const std::string& name) {
    const eng::TextAsset* text = FieldMapBuilder::GetRegistryAsset<eng::TextAsset>(group, name);
    if (text == nullptr) {
        Fail(fmt::format("{} ('{}' of group '{}'): MapJsonLoader", kMissingText, name, group));
        return;
    }
    try {
        std::optional<MapDocument> map = eng::Json::FromJson<MapDocument>(text->text());
        if (!map.has_value()) {
            Fail(fmt::format("MapJsonLoader: the map JSON '{}' of group '{}' is empty", name, group));
            return;
        }
        // Release clears the current record; a text read after that has nowhere to go, yet the
        // state still becomes done.
        if (current_ != nullptr)
            current_->data = std::move(map);
        state_ = kDone;
    } catch (const std::exception& error) {
        Fail(fmt::format("MapJsonLoader: the map JSON '{}' of group '{}' does not read: {}", name, group,
                         error.what()));
    }
}

bool MapJsonLoader::IsAllDone() const {
    return AssetRequestGroup::AllDone(requests_.get());
}

// Polling can itself finish the load. OnLoaded moves the state to done or failed, so the catch-up
// runs at most once per load.
bool MapJsonLoader::IsDone() {
    // A request that finished without calling back never brought its text.
    if (state_ == kLoading && current_ != nullptr && IsAllDone())
        OnLoaded(current_->group, current_->name);
    return state_ == kDone;
}

// The state and error text stay as they were; only the requests and this object's hold on the
// record go, so a caller who kept the record still has its map.
void MapJsonLoader::Release() {
    if (requests_ != nullptr)
        AssetRequestGroup::ReleaseAll(*requests_);
    requests_.reset();
    current_ = nullptr;
}

void MapJsonLoader::Fail(std::string error) {
    error_ = std::move(error);
    state_ = kFailed;
    eng::Debug::LogError(error_);
}

}  // namespace game
