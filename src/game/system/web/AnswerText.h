#pragma once

#include <optional>
#include <string>

#include "game/system/web/GameWebRequest.h"

namespace game {

// The first steps the notice-family requests take with an answer: no request at all is a failure (`fail`),
// and a network or HTTP error is left to the plain GameWebRequest handling. Returns the answer text, or
// nothing when one of those steps has already dealt with the answer.
template <class Fail>
std::optional<std::string> TakeAnswerText(GameWebRequest& owner, eng::WebRequest* request, Fail&& fail) {
    if (request == nullptr) {
        fail();
        return std::nullopt;
    }
    if (request->isHttpError() || request->isNetworkError()) {
        owner.GameWebRequest::OnResponse(request);
        return std::nullopt;
    }
    return request->downloadText();
}

}  // namespace game
