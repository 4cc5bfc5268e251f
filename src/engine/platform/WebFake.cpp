#include "engine/platform/WebFake.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/platform/WebRequest.h"

namespace eng {

namespace {
struct WebFakeState {
    std::map<std::string, WebResponse> scripted;
    WebFake::Responder responder;
    std::vector<SentWebRequest> sent;
};

WebFakeState& Fake() {
    return Engine::Current().Service<WebFakeState>();
}

WebResponse NoNetwork(const SentWebRequest&) {
    WebResponse response;
    response.networkError = true;
    response.error = "Cannot resolve destination host";
    return response;
}
}  // namespace

void WebFake::On(const std::string& url, std::int64_t code, std::string body, int latencyFrames) {
    WebResponse response;
    response.code = code;
    response.body = std::move(body);
    response.latencyFrames = latencyFrames;
    Fake().scripted[url] = std::move(response);
}

void WebFake::OnNetworkError(const std::string& url, std::string error, int latencyFrames) {
    WebResponse response;
    response.networkError = true;
    response.error = std::move(error);
    response.latencyFrames = latencyFrames;
    Fake().scripted[url] = std::move(response);
}

void WebFake::Hang(const std::string& url) {
    WebResponse response;
    response.hang = true;
    Fake().scripted[url] = std::move(response);
}

void WebFake::SetResponder(Responder responder) {
    Fake().responder = std::move(responder);
}

void WebFake::Reset() {
    Fake() = WebFakeState{};
}

const std::vector<SentWebRequest>& WebFake::sent() {
    return Fake().sent;
}

void WebFake::Dispatch(const std::shared_ptr<WebRequest>& request) {
    WebFakeState& state = Fake();
    SentWebRequest record{request->method(), request->url(), request->requestHeaders(), request->body()};
    state.sent.push_back(record);

    WebResponse response;
    if (auto it = state.scripted.find(request->url()); it != state.scripted.end())
        response = it->second;
    else if (state.responder)
        response = state.responder(record);
    else
        response = NoNetwork(record);
    if (response.hang)
        return;

    auto operation = std::make_shared<AsyncOperation>();
    Engine::Current().ScheduleCompletion(operation, std::max(1, response.latencyFrames), [request, response] {
        if (response.networkError)
            request->FinishWithNetworkError(response.error);
        else
            request->Finish(response.code, response.body);
    });
}

}  // namespace eng
