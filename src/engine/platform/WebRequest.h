#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/platform/WebForm.h"

namespace eng {

// One HTTP request. There is no network here: SendWebRequest hands the request to the web stand-in
// (WebFake), whose responder answers it after its latency, or never. Create it with Get or Post, set headers,
// send it once, wait for the returned operation, then read the result.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    // The form body of a POST, encoded; empty for a GET.
    const std::string& body() const { return body_; }

    // Sets a header, replacing the value of a header of the same name. InvalidOperationException once sent.
    void SetRequestHeader(const std::string& name, const std::string& value);
    // The value, or none.
    std::optional<std::string> GetRequestHeader(const std::string& name) const;
    // In the order they were first set.
    const std::vector<std::pair<std::string, std::string>>& requestHeaders() const { return headers_; }

    // Starts the request; InvalidOperationException when it was sent before or disposed.
    std::shared_ptr<AsyncOperation> SendWebRequest();
    // Ends an unfinished request at once as a connection error; nothing once it is done.
    void Abort();
    // Releases the request; an unfinished one is aborted first.
    void Dispose();
    bool disposed() const { return disposed_; }

    bool isDone() const { return result_ != Result::InProgress; }
    Result result() const { return result_; }
    bool isNetworkError() const { return result_ == Result::ConnectionError; }
    bool isHttpError() const { return result_ == Result::ProtocolError; }
    // 0 when no answer arrived.
    std::int64_t responseCode() const { return responseCode_; }
    // Empty unless the request failed.
    const std::string& error() const { return error_; }
    // The body of the answer, as text.
    const std::string& downloadText() const { return downloadText_; }

    // Called by the web stand-in when the answer arrives.
    void Finish(std::int64_t code, std::string body);
    void FinishWithNetworkError(std::string error);

private:
    WebRequest(std::string method, std::string url) : url_(std::move(url)), method_(std::move(method)) {}
    void CompleteOperation();

    std::string url_;
    std::string method_;
    std::string body_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::shared_ptr<AsyncOperation> operation_;
    Result result_ = Result::InProgress;
    std::int64_t responseCode_ = 0;
    std::string error_;
    std::string downloadText_;
    bool sent_ = false;
    bool disposed_ = false;
};

}  // namespace eng
