#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace game::title {

// Hands the UI scene root's return callback to a system-menu screen's back operation, unless the screen's
// done flag (shared with the screen) is set by then: a screen that has finished keeps the back action it
// has.
class ReturnCallbackForwarder {
public:
    using BackSetter = std::function<void(std::function<void()>)>;

    ReturnCallbackForwarder(std::shared_ptr<const bool> done, BackSetter setBack)
        : done_(std::move(done)), setBack_(std::move(setBack)) {}

    void operator()() const;

private:
    std::shared_ptr<const bool> done_;
    BackSetter setBack_;
};

}  // namespace game::title
