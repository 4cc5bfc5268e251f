#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace game {

// A field request parked until the player's actor has finished its step: kind 0 or 1 runs a plain action,
// kind 2 an action with a number (DeferredValueCommand).
class DeferredFieldCommand {
public:
    using Action = std::function<void()>;

    DeferredFieldCommand(std::int32_t commandKind, Action command)
        : kind_(commandKind), action_(std::move(command)) {}
    virtual ~DeferredFieldCommand() = default;

    static std::unique_ptr<DeferredFieldCommand> Create(Action action) {
        return std::make_unique<DeferredFieldCommand>(0, std::move(action));
    }
    static std::unique_ptr<DeferredFieldCommand> CreateKind1(Action action) {
        return std::make_unique<DeferredFieldCommand>(1, std::move(action));
    }

    std::int32_t GetKind() const { return kind_; }
    // Calls the action when it is set; answers whether something was called.
    virtual bool Run() {
        if (!action_)
            return false;
        action_();
        return true;
    }
    virtual void Dispose() { action_ = nullptr; }

protected:
    std::int32_t kind_;
    Action action_;
};

// A parked request with a number: its value action is called with (value, true).
class DeferredValueCommand : public DeferredFieldCommand {
public:
    using ValueAction = std::function<void(std::int32_t, bool)>;

    DeferredValueCommand(std::int32_t commandKind, ValueAction command, std::int32_t number)
        : DeferredFieldCommand(commandKind, nullptr), value_(number), valueAction_(std::move(command)) {}

    static std::unique_ptr<DeferredValueCommand> Create(ValueAction action, std::int32_t value) {
        return std::make_unique<DeferredValueCommand>(2, std::move(action), value);
    }

    std::int32_t GetValue() const { return value_; }
    bool Run() override {
        if (action_) {
            action_();
            return true;
        }
        if (valueAction_) {
            valueAction_(value_, true);
            return true;
        }
        return false;
    }
    void Dispose() override {
        DeferredFieldCommand::Dispose();
        valueAction_ = nullptr;
    }

private:
    std::int32_t value_;
    ValueAction valueAction_;
};

}  // namespace game
