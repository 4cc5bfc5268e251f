/*
 * Holds the settings and completion of the latest Open; opening again replaces both without
 * running the earlier completion.
 */
#include "game/ui/subscreens/SubScreen6Manager.h"

#include <utility>

#include "engine/core/Errors.h"

namespace game {

void SubScreen6Manager::Prepare() {
    prepared_ = true;
}

void SubScreen6Manager::Open(std::shared_ptr<SubScreen6Settings> settings, std::function<void()> completion) {
    if (settings == nullptr)
        throw eng::ArgumentNullException("SubScreen6Manager::Open was given no settings");
    settings_ = std::move(settings);
    completion_ = std::move(completion);
    open_ = true;
}

void SubScreen6Manager::Close() {
    if (!open_ || busy)
        return;
    open_ = false;
    // The screen already counts as closed here, so the completion may open it again.
    if (auto completion = std::exchange(completion_, nullptr))
        completion();
}

}  // namespace game
