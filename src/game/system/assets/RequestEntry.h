#pragma once

#include <memory>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"

namespace game {

// An entry that names its asset by a master record's key (string column 0) and holds the request that loads
// it. The owner starts the request, calls PollPending once per frame and reads the asset with GetLoaded
// once the request has finished. Main thread only.
class RequestEntry {
public:
    // The registry group every entry's asset is registered under.
    static constexpr const char* kGroup = "entry_assets";

    // Null until the request exists and has finished; then the loader's object of type T under kGroup and
    // the record's key (null when nothing was loaded there). An entry without a record answers null.
    template <class T>
    T* GetLoaded() const {
        if (request == nullptr || !request->IsFinished() || record == nullptr)
            return nullptr;
        return AssetLoader::Instance()->GetByName<T>(kGroup, record->GetString(0));
    }

    // Polls a request that exists and has not finished; nothing otherwise.
    void PollPending() {
        if (request != nullptr && !request->IsFinished())
            request->Poll();
    }

    const MasterRecord* record = nullptr;
    std::unique_ptr<AssetLoadRequest> request;
};

}  // namespace game
