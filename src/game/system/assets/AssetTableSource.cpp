/*
 * Loads master tables as text assets through the running asset loader. Request starts and queues a
 * load and hands back an object to poll; once that reports finished, Text looks the asset up by
 * the same group and name, and Release unloads it under that pair.
 */
#include "game/system/assets/AssetTableSource.h"

#include <utility>

#include "engine/assets/TextAsset.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

namespace {

// Forwards to the request it co-owns, so the request stays alive for as long as the caller keeps
// this object.
class RequestLoad final : public MasterTableLoad {
public:
    explicit RequestLoad(std::shared_ptr<AssetLoadRequest> request) : request_(std::move(request)) {}
    bool IsFinished() const override { return request_->IsFinished(); }
    void Reset() override { request_->Reset(); }

private:
    std::shared_ptr<AssetLoadRequest> request_;
};

}  // namespace

std::shared_ptr<MasterTableLoad> AssetTableSource::Request(const std::string& group,
                                                           const std::string& name) {
    auto request = std::make_shared<AssetLoadRequest>();
    request->Reset();
    request->Start<eng::TextAsset>(group, name, false);
    AssetLoader::Instance()->EnqueueInit(request);
    return std::make_shared<RequestLoad>(std::move(request));
}

eng::TextAsset* AssetTableSource::Text(const std::string& group, const std::string& name) {
    return AssetLoader::Instance()->GetByName<eng::TextAsset>(group, name);
}

void AssetTableSource::Release(const std::string& group, const std::string& name) {
    AssetLoader::Instance()->UnloadByName(group, name);
}

}  // namespace game
