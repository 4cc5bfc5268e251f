#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace game::items {

// What one layer of a page hands on to another (a member chosen, a result); the receiver tests its type.
struct MenuArgument {
    virtual ~MenuArgument() = default;
};

// One layer of a page of the pointer-driven field menu: what a MenuItemGroup asks of it. The argument of the
// move requests and of Notify is whatever the page hands on (null for none). Main thread only.
class MenuGroupItem {
public:
    using Argument = std::shared_ptr<MenuArgument>;
    using MoveHandler = std::function<void(const Argument&)>;

    virtual ~MenuGroupItem() = default;

    // The two move requests an item raises from its own input: forward and back. Each holds one handler;
    // subscribing again replaces it and unsubscribing clears it.
    virtual void SubscribeForward(MoveHandler handler) = 0;
    virtual void UnsubscribeForward() = 0;
    virtual void SubscribeBack(MoveHandler handler) = 0;
    virtual void UnsubscribeBack() = 0;
    virtual void SetFocus(bool on) = 0;
    virtual void Highlight() = 0;
    virtual bool IsActive() const = 0;
    virtual void Reset() = 0;
    // The page kind the frame shows, or 0.
    virtual void SetMode(std::int32_t mode) = 0;
    virtual void Notify(const Argument& argument) = 0;
    // True when the item handled the decision.
    virtual bool Decide() = 0;
};

// The do-nothing form of every operation, for layers that only show and hide themselves.
class PassiveGroupItem : public MenuGroupItem {
public:
    void SubscribeForward(MoveHandler handler) override { forward_ = std::move(handler); }
    void UnsubscribeForward() override { forward_ = nullptr; }
    void SubscribeBack(MoveHandler handler) override { back_ = std::move(handler); }
    void UnsubscribeBack() override { back_ = nullptr; }
    void Highlight() override {}
    bool IsActive() const override { return false; }
    void Reset() override {}
    void SetMode(std::int32_t) override {}
    void Notify(const Argument&) override {}
    bool Decide() override { return false; }

protected:
    MoveHandler forward_;
    MoveHandler back_;
};

}  // namespace game::items
