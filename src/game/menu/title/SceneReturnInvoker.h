#pragma once

namespace game::title {

// The button action of the UI scene root: runs the return callback the root holds now (the one set since the
// root last initialised, else the root's default). Read at the call, not when the action is made, so a
// screen that replaces the callback later is the one returned to.
class SceneReturnInvoker {
public:
    void operator()() const;
};

}  // namespace game::title
