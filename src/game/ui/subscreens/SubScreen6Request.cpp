/*
 * Answers a request from a coroutine that shares ownership of it, so the request outlives the
 * one-frame wait.
 */
#include "game/ui/subscreens/SubScreen6Request.h"

#include "game/ui/subscreens/SubScreen6Manager.h"

namespace game {

eng::Routine SubScreen6Request::CreateRoutine(std::shared_ptr<SubScreen6Request> request) {
    co_yield nullptr;
    if (request == nullptr || !request->callback)
        co_return;
    std::shared_ptr<SubScreen6Settings> settings;
    // Read after the yield, so a preparation made during that frame still counts. The new record
    // keeps index 0, as the request carries none.
    const bool prepared =
        SubScreen6Manager::IfExistsGet<bool>([](SubScreen6Manager& m) { return m.IsPrepared(); });
    if (request->owner != nullptr && prepared) {
        settings = std::make_shared<SubScreen6Settings>();
        settings->firstFlag = request->firstFlag;
        settings->secondFlag = request->secondFlag;
    }
    request->callback(settings);
}

}  // namespace game
