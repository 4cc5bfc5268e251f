#pragma once

#include <memory>
#include <string>

#include "engine/assets/Addressables.h"
#include "game/system/assets/SteppedLoadTask.h"

namespace game {

// The load of one asset by address: one step, complete once the asset system's load is done.
class AddressLoadRequest final : public SteppedLoadTask {
public:
    AddressLoadRequest(std::string address, std::shared_ptr<eng::AssetLoadHandle> handle);

    const std::string& GetAddress() const override { return address_; }
    eng::Object* GetResult() const override { return handle_ ? handle_->result.get() : nullptr; }
    std::string GetError() const override { return handle_ ? handle_->error() : std::string(); }
    const std::shared_ptr<eng::AssetLoadHandle>& handle() const { return handle_; }

protected:
    // A load closed before it arrived would hold its asset for ever: it is released as soon as it arrives.
    void OnRelease() override;

private:
    std::string address_;
    std::shared_ptr<eng::AssetLoadHandle> handle_;
};

}  // namespace game
