/*
 * Keeps a per-engine list of weakly read components, in the order they register. Entries are not
 * removed when their component is destroyed; they stay in the list and read as null.
 */
#include "game/core/ScreenViewRegistry.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace game {

ScreenViewRegistry& ScreenViewRegistry::Instance() {
    return eng::Engine::Current().Service<ScreenViewRegistry>();
}

void ScreenViewRegistry::Register(eng::Component* view) {
    if (view == nullptr || Contains(view))
        return;
    views_.emplace_back(view);
}

std::size_t ScreenViewRegistry::Count() const {
    // With three views registered and one destroyed, this gives 2 while the list still holds 3.
    return static_cast<std::size_t>(std::count_if(views_.begin(), views_.end(),
                                                  [](const eng::Ref<eng::Component>& v) { return bool(v); }));
}

bool ScreenViewRegistry::Contains(const eng::Component* view) const {
    return std::any_of(views_.begin(), views_.end(),
                       [view](const eng::Ref<eng::Component>& v) { return v.get() == view; });
}

}  // namespace game
