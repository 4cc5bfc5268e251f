/*
 * Hands an offline request straight to its handler and any other to the web client.
 */
#include "game/system/web/WebRequestSpec.h"

#include "engine/platform/Application.h"
#include "game/system/web/WebClient.h"

namespace game {

eng::Routine WebRequestSpec::Execute() {
    // Held in the routine's frame, so the description outlives the wait.
    std::shared_ptr<WebRequestSpec> self = shared_from_this();
    if (eng::Application::internetReachability() == eng::NetworkReachability::NotReachable) {
        OnResponse(nullptr);
        co_return;
    }
    WebRequestSender& sender = *WebClient::Instance();
    co_yield sender.Send(self);
}

}  // namespace game
