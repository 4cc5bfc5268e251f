/*
 * Stores callbacks and margins for the owner and hands texts back through those callbacks.
 */
#include "game/system/platform/WebViewShim.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/platform/UrlText.h"

namespace game {

// A second call replaces all five callbacks and writes the error line again.
void WebViewShim::Init(Callback a, Callback b, Callback c, Callback d, Callback e) {
    callbackA_ = std::move(a);
    callbackB_ = std::move(b);
    callbackC_ = std::move(c);
    callbackD_ = std::move(d);
    callbackE_ = std::move(e);
    eng::Debug::LogError(kUnavailableLine);
}

void WebViewShim::SetMargins(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

// Presence is tested before each dereference, since reading an absent optional is undefined.
bool WebViewShim::IsEitherEmpty(const std::optional<std::string>& first,
                                const std::optional<std::string>& second) {
    return !first || first->empty() || !second || second->empty();
}

// The test comes first because calling an empty std::function throws.
void WebViewShim::CallA(const std::string& text) const {
    if (callbackA_)
        callbackA_(eng::UrlText::UnEscapeURL(text));
}

}  // namespace game
