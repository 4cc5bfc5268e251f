#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace game {

// The input action ids. The member names are the action names: the keys of every binding table and of the
// options file, so they must never change.
enum class ActionId : std::int32_t {
    Decide = 0,
    Cancel = 1,
    Option1 = 2,
    Option2 = 3,
    Up = 4,
    Down = 5,
    Left = 6,
    Right = 7,
    SubAction1 = 8,
    SubAction2 = 9,
    PageUp = 10,
    PageDown = 11,
    Special1 = 12,
    Special3 = 13,
    Special2 = 14,
};

inline constexpr int kActionCount = 15;

// The member name of an action id ("Decide"); empty for a value that is no member.
std::string_view ActionIdName(ActionId id);

// One input action: an id and its name. Game code asks for input by these handles, never by key. The action
// list holds every action in its creation order 0-9, 12, 13, 10, 11, 14; the any-input queries walk it in
// that order, and many screens number the actions 1 to 15 by their position in it (FromSlot).
class InputAction {
public:
    static const InputAction Decide;
    static const InputAction Cancel;
    static const InputAction Option1;
    static const InputAction Option2;
    static const InputAction Up;
    static const InputAction Down;
    static const InputAction Left;
    static const InputAction Right;
    static const InputAction SubAction1;
    static const InputAction SubAction2;
    static const InputAction Special1;
    static const InputAction Special3;
    static const InputAction PageUp;
    static const InputAction PageDown;
    static const InputAction Special2;

    constexpr ActionId id() const { return id_; }
    constexpr std::int32_t Id() const { return static_cast<std::int32_t>(id_); }
    constexpr std::string_view name() const { return name_; }

    // Every action, in list order.
    static std::span<const InputAction* const> All();
    // The action of an id; throws ArgumentOutOfRangeException for a value that is no action id.
    static const InputAction& FromId(ActionId id);
    static const InputAction& FromId(std::int32_t id);
    // The action of a name, or null.
    static const InputAction* FindByName(std::string_view name);

    // Slot n (1 to 15) is the n-th action of the list: slots 1-10 are ids 0-9, then 12, 13, 10, 11, 14.
    // Throws ArgumentOutOfRangeException for any other n.
    static const InputAction& FromSlot(int slot);
    static int ToSlot(const InputAction& action);

    // Actions are the same when their names are.
    friend constexpr bool operator==(const InputAction& a, const InputAction& b) {
        return a.name_ == b.name_;
    }

private:
    constexpr InputAction(ActionId id, std::string_view name) : id_(id), name_(name) {}

    ActionId id_;
    std::string_view name_;
};

inline constexpr InputAction InputAction::Decide{ActionId::Decide, "Decide"};
inline constexpr InputAction InputAction::Cancel{ActionId::Cancel, "Cancel"};
inline constexpr InputAction InputAction::Option1{ActionId::Option1, "Option1"};
inline constexpr InputAction InputAction::Option2{ActionId::Option2, "Option2"};
inline constexpr InputAction InputAction::Up{ActionId::Up, "Up"};
inline constexpr InputAction InputAction::Down{ActionId::Down, "Down"};
inline constexpr InputAction InputAction::Left{ActionId::Left, "Left"};
inline constexpr InputAction InputAction::Right{ActionId::Right, "Right"};
inline constexpr InputAction InputAction::SubAction1{ActionId::SubAction1, "SubAction1"};
inline constexpr InputAction InputAction::SubAction2{ActionId::SubAction2, "SubAction2"};
inline constexpr InputAction InputAction::Special1{ActionId::Special1, "Special1"};
inline constexpr InputAction InputAction::Special3{ActionId::Special3, "Special3"};
inline constexpr InputAction InputAction::PageUp{ActionId::PageUp, "PageUp"};
inline constexpr InputAction InputAction::PageDown{ActionId::PageDown, "PageDown"};
inline constexpr InputAction InputAction::Special2{ActionId::Special2, "Special2"};

}  // namespace game
