#pragma once

#include <functional>
#include <string>

#include "engine/core/Coroutine.h"

namespace game {

// The loading routine of a host that makes its one view from a named prefab: nothing when it has its view
// already; one line (`unnamed`) when the name table names no such prefab; otherwise the prefab loaded over
// frames and, unless a view came meanwhile, `copyAndAdopt` called to make and take the copy, with one error
// (`noView`) when that left the host without a view.
class HostedViewLoader {
public:
    struct Lines {
        std::string unnamed;
        std::string noView;
    };

    HostedViewLoader() = delete;

    static eng::Routine Load(std::string owner, std::string group, std::string key, Lines lines,
                             std::function<bool()> hasView, std::function<void()> copyAndAdopt);
};

}  // namespace game
