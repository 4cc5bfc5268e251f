/*
 * Sorts an answer into no request, error or success. With no request neither callback runs here,
 * so a derived class that wants a failure reported must do it itself, as the TakeAnswerText
 * callers do.
 */
#include "game/system/web/GameWebRequest.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace game {

void GameWebRequest::OnResponse(eng::WebRequest* request) {
    if (request == nullptr) {
        eng::Debug::LogWarning("Web request: no request was made (offline)");
        return;
    }
    if (request->isHttpError() || request->isNetworkError()) {
        eng::Debug::LogWarning(fmt::format("Web request failed: {}", request->error()));
        Fail(request->responseCode());
        return;
    }
    eng::Debug::Log(fmt::format("Web request answered: {}", request->url()));
    eng::Debug::Log(fmt::format("Web request text: {}", request->downloadText()));
    Succeed();
}

}  // namespace game
