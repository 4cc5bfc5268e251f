/*
 * Loads a map group's catalogue text, parses it and keeps either the catalogue or the reason it
 * failed. StartLoad reads a text the field already keeps at once; otherwise it sends a request
 * whose callback reads the text on arrival, and Poll drives that request. The state is derived
 * from the catalogue pointer and the error text, so a load is pending while both are empty.
 */
#include "game/field/map/MapCatalogHandle.h"

#include <exception>

#include "engine/assets/TextAsset.h"
#include "game/field/map/FieldSpriteEffectManager.h"
#include "game/field/map/MapDocumentReader.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

bool MapCatalogHandle::Poll() {
    if (IsLoaded() || HasFailed())
        return true;
    if (request_ == nullptr) {
        Fail("no catalogue request was made");
        return true;
    }
    if (!request_->IsFinished())
        request_->Poll();
    // A finished request that left neither catalogue nor error would otherwise keep Poll answering
    // false forever.
    if (request_->IsFinished() && !IsLoaded() && !HasFailed())
        Fail("the catalogue text asset is missing");
    return IsLoaded() || HasFailed();
}

void MapCatalogHandle::Read(const std::string& text) {
    try {
        std::optional<MapCatalog> catalog = MapDocumentReader::ReadCatalog(text, group_ + "/" + name_);
        if (!catalog.has_value()) {
            Fail("the catalogue text is empty");
            return;
        }
        catalog_ = std::make_shared<MapCatalog>(std::move(*catalog));
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

// The error text stays, so a failed handle still reports its reason after the release.
void MapCatalogHandle::Release() {
    if (request_ != nullptr)
        request_->Dispose();
    request_.reset();
    catalog_.reset();
}

std::shared_ptr<MapCatalogHandle> MapCatalogLoader::StartLoad(const std::string& group,
                                                              const std::string& catalogueName) {
    auto handle = std::make_shared<MapCatalogHandle>(group, catalogueName);
    if (eng::TextAsset* kept = FieldSpriteEffectManager::GetExtraB<eng::TextAsset>(group, catalogueName)) {
        handle->Read(kept->text());
        return handle;
    }
    auto request = std::make_shared<AssetLoadRequest>();
    // The handle owns the request and the request owns the callback; a strong pointer here would
    // close a cycle and keep both alive.
    std::weak_ptr<MapCatalogHandle> weak = handle;
    request->onLoaded = [weak](const std::string& assetGroup, const std::string& name) {
        const std::shared_ptr<MapCatalogHandle> target = weak.lock();
        if (target == nullptr)
            return;
        eng::TextAsset* text = AssetLoader::Instance()->GetByName<eng::TextAsset>(assetGroup, name);
        if (text == nullptr)
            target->Fail("the catalogue text asset is not loaded");
        else
            target->Read(text->text());
    };
    handle->SetRequest(request);
    request->Start<eng::TextAsset>(group, catalogueName, false);
    if (AssetLoader::HasInstance())
        AssetLoader::Instance()->EnqueueInit(request);
    return handle;
}

}  // namespace game
