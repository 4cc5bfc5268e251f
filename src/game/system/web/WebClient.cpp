#include "game/system/web/WebClient.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/system/web/WebRequestSpec.h"

namespace game {

namespace {
// Frees the client and disposes the request however the request routine is left: at its end, by an
// exception from the callback, or stopped with its owner.
class RequestScope {
public:
    RequestScope(WebClient* client, bool& busy, std::shared_ptr<eng::WebRequest> request)
        : client_(client), busy_(busy), request_(std::move(request)) {}
    RequestScope(const RequestScope&) = delete;
    RequestScope& operator=(const RequestScope&) = delete;
    ~RequestScope() {
        request_->Dispose();
        if (client_)
            busy_ = false;
    }

private:
    eng::Ref<WebClient> client_;
    bool& busy_;
    std::shared_ptr<eng::WebRequest> request_;
};
}  // namespace

std::shared_ptr<eng::WebRequest> WebClient::CreateRequest(const std::string& url, const eng::WebForm* form) {
    return form != nullptr ? eng::WebRequest::Post(url, *form) : eng::WebRequest::Get(url);
}

eng::Routine WebClient::Send(std::shared_ptr<WebRequestSpec> entry) {
    // Through a reference: a client destroyed while this routine waits is an error, not freed memory.
    const eng::Ref<WebClient> self(this);
    while (self->busy_)
        co_yield nullptr;
    WebRequestSpec* description = entry.get();
    co_yield Request(description->url, description->form, description->headers,
                     [description](eng::WebRequest* request) { description->OnResponse(request); });
}

eng::Routine WebClient::Request(std::string url, std::optional<eng::WebForm> form, OrderedStringMap headers,
                                Callback callback) {
    busy_ = true;
    std::shared_ptr<eng::WebRequest> request = CreateRequest(url, form ? &*form : nullptr);
    RequestScope scope(this, busy_, request);
    for (const auto& [name, value] : headers)
        request->SetRequestHeader(name, value);

    request->SendWebRequest();
    const float timeout = requestTimeout;
    const double sentAt = eng::Time::unscaledTimeAsDouble();
    while (!request->isDone()) {
        if (timeout > 0.0f && eng::Time::unscaledTimeAsDouble() - sentAt >= timeout) {
            eng::Debug::LogWarning(
                fmt::format("Web request to {} gave no answer within {} s; giving up", url, timeout));
            request->Abort();
            break;
        }
        co_yield nullptr;
    }
    if (callback)
        callback(request.get());
}

}  // namespace game
