#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class WebRequest;

// A scripted answer of the web stand-in.
struct WebResponse {
    // 0 with a network error.
    std::int64_t code = 0;
    std::string body;
    // A network error: nothing reached the server.
    bool networkError = false;
    std::string error;
    // Frames between sending and the answer; at least 1.
    int latencyFrames = 1;
    // Never answers (a hung server).
    bool hang = false;
};

// What a request looked like when it was sent, for tests.
struct SentWebRequest {
    std::string method;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// The web stand-in: every request sent is recorded and answered by the responder. The default responder
// answers every address with a network error, as a machine without network would. Per engine: each test
// starts with no scripted answers.
class WebFake {
public:
    using Responder = std::function<WebResponse(const SentWebRequest&)>;

    // Scripts the answer to an address (an exact match of the whole address, query included).
    static void On(const std::string& url, std::int64_t code, std::string body, int latencyFrames = 1);
    static void OnNetworkError(const std::string& url, std::string error, int latencyFrames = 1);
    // The address never answers.
    static void Hang(const std::string& url);
    // Answers the addresses nothing else scripted; replaces the default network error.
    static void SetResponder(Responder responder);
    static void Reset();

    static const std::vector<SentWebRequest>& sent();

    // Called by WebRequest::SendWebRequest.
    static void Dispatch(const std::shared_ptr<WebRequest>& request);
};

}  // namespace eng
