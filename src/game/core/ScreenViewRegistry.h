#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The components that show the game screen, registered by their screen view fitters when they wake, in
// that order; a component registered twice is kept once. Destroyed ones read as null and are passed over by
// Count. One per running engine; main thread only.
class ScreenViewRegistry {
public:
    static ScreenViewRegistry& Instance();

    void Register(eng::Component* view);
    // The live registered views.
    std::size_t Count() const;
    bool Contains(const eng::Component* view) const;

private:
    std::vector<eng::Ref<eng::Component>> views_;
};

}  // namespace game
