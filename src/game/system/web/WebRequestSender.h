#pragma once

#include <memory>

#include "engine/core/Coroutine.h"

namespace game {

class WebRequestSpec;

// Whatever sends request descriptions: the web client.
class WebRequestSender {
public:
    virtual ~WebRequestSender() = default;
    // A routine that sends the description's request and ends once its handler has run.
    virtual eng::Routine Send(std::shared_ptr<WebRequestSpec> entry) = 0;
};

}  // namespace game
