#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/platform/WebForm.h"
#include "engine/platform/WebRequest.h"
#include "game/system/messages/OrderedStringMap.h"

namespace game {

// One web request a feature wants made: derive, fill the address (and a form for a POST, headers when
// needed) and answer the finished request in OnResponse. Make it with std::make_shared and run Execute as a
// coroutine; the routine keeps the description alive until its handler has run.
class WebRequestSpec : public std::enable_shared_from_this<WebRequestSpec> {
public:
    virtual ~WebRequestSpec() = default;

    // Absolute address.
    std::string url;
    // With a form the request is a POST of it, without one a GET.
    std::optional<eng::WebForm> form;
    // Sent in the order they were added.
    OrderedStringMap headers;

    // The finished request (its result, response code and text), or null when the device is offline.
    virtual void OnResponse(eng::WebRequest* request) = 0;

    // Offline: OnResponse(null) at once. Otherwise sends through the web client and ends when the handler
    // has run. The web client must exist.
    eng::Routine Execute();

protected:
    WebRequestSpec() = default;
};

}  // namespace game
