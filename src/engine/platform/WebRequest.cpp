/*
 * Carries a request from creation through sending to a single final result. Sending creates the
 * operation a caller waits on and passes the request to WebFake; the answer comes back through one
 * of the two finishing methods, which record the outcome and then complete that operation. result_
 * guards the end state: once it leaves InProgress, later answers and aborts are ignored.
 */
#include "engine/platform/WebRequest.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/platform/WebFake.h"

namespace eng {

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // The constructor is private, so make_shared cannot reach it; shared ownership from the start
    // is what lets SendWebRequest call shared_from_this.
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    std::shared_ptr<WebRequest> request(new WebRequest("POST", std::move(url)));
    request->body_ = form.Encoded();
    request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    return request;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (sent_)
        throw InvalidOperationException(
            fmt::format("The header '{}' cannot be set on a request already sent", name));
    // Replacing in place keeps the header's original position in the list.
    for (auto& header : headers_)
        if (header.first == name) {
            header.second = value;
            return;
        }
    headers_.emplace_back(name, value);
}

std::optional<std::string> WebRequest::GetRequestHeader(const std::string& name) const {
    for (const auto& header : headers_)
        if (header.first == name)
            return header.second;
    return std::nullopt;
}

std::shared_ptr<AsyncOperation> WebRequest::SendWebRequest() {
    if (disposed_)
        throw InvalidOperationException(fmt::format("The request to '{}' was disposed", url_));
    if (sent_)
        throw InvalidOperationException(fmt::format("The request to '{}' was sent already", url_));
    sent_ = true;
    // The operation must exist before Dispatch, since an answer given during that call completes
    // it through CompleteOperation.
    operation_ = std::make_shared<AsyncOperation>();
    WebFake::Dispatch(shared_from_this());
    return operation_;
}

void WebRequest::Abort() {
    if (!sent_ || isDone())
        return;
    FinishWithNetworkError("Request aborted");
}

void WebRequest::Dispose() {
    // Abort runs first so that waiters on a sent request are released; a request never sent stays
    // InProgress and can no longer be sent.
    Abort();
    disposed_ = true;
}

void WebRequest::Finish(std::int64_t code, std::string body) {
    if (isDone())
        return;
    responseCode_ = code;
    downloadText_ = std::move(body);
    // The body is kept for failures too: 404 stores its text, sets ProtocolError and gives the
    // error "HTTP/1.1 404", while 399 still counts as Success.
    if (code >= 400) {
        result_ = Result::ProtocolError;
        error_ = fmt::format("HTTP/1.1 {}", code);
    } else {
        result_ = Result::Success;
    }
    CompleteOperation();
}

void WebRequest::FinishWithNetworkError(std::string error) {
    if (isDone())
        return;
    responseCode_ = 0;
    result_ = Result::ConnectionError;
    error_ = error.empty() ? std::string("Cannot connect to destination host") : std::move(error);
    CompleteOperation();
}

void WebRequest::CompleteOperation() {
    // No operation exists if the request is finished without having been sent.
    if (operation_)
        operation_->Complete();
}

}  // namespace eng
