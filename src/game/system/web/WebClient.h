#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/platform/WebForm.h"
#include "engine/platform/WebRequest.h"
#include "game/core/MonoSingleton.h"
#include "game/system/messages/OrderedStringMap.h"
#include "game/system/web/WebRequestSender.h"

namespace game {

// Sends web requests one at a time: a second request waits, a frame at a time, until the one on the wire
// has been answered and handled, so requests go out in the order their routines find the client free.
//
// A request that has not answered within `requestTimeout` seconds of unscaled time is aborted and handed to
// its handler as a connection error, so that one server that never answers cannot hold back every later
// request. Main thread only.
class WebClient : public MonoSingleton<WebClient>, public WebRequestSender {
public:
    using Callback = std::function<void(eng::WebRequest*)>;

    static constexpr float kDefaultTimeoutSeconds = 30.0f;

    // Scene setting: seconds of unscaled time before an unanswered request is given up; 0 or less waits
    // for ever.
    float requestTimeout = kDefaultTimeoutSeconds;

    // True while a request is on the wire.
    bool IsBusy() const { return busy_; }

    // Waits until the client is free, then sends the description's request with its address, form and
    // headers as they are at that moment, and hands the finished request to its OnResponse.
    eng::Routine Send(std::shared_ptr<WebRequestSpec> entry) override;
    // Sends one request and calls the callback (when given) with the finished request. The request is
    // disposed and the client freed on every way out, also when the callback throws.
    eng::Routine Request(std::string url, std::optional<eng::WebForm> form, OrderedStringMap headers,
                         Callback callback);

    // A POST of the form when one is given, else a GET.
    static std::shared_ptr<eng::WebRequest> CreateRequest(const std::string& url, const eng::WebForm* form);

private:
    bool busy_ = false;
};

}  // namespace game
