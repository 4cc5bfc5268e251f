#pragma once

#include <cstdint>
#include <functional>

#include "game/system/web/WebRequestSpec.h"

namespace game {

// A web request of the game with a success and a failure callback (either may be absent).
class GameWebRequest : public WebRequestSpec {
public:
    // The response code; -1 when there was no request or its answer could not be read.
    std::function<void(std::int64_t)> onFailure;
    std::function<void()> onSuccess;

    // No request: a warning. A network or HTTP error: a warning with the error, then onFailure with the
    // response code. Otherwise the address and the answer are logged and onSuccess is called.
    void OnResponse(eng::WebRequest* request) override;

protected:
    GameWebRequest() = default;
    void Fail(std::int64_t code) const {
        if (onFailure)
            onFailure(code);
    }
    void Succeed() const {
        if (onSuccess)
            onSuccess();
    }
};

}  // namespace game
