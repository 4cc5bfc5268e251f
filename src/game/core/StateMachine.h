#pragma once

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "game/core/StateMachineState.h"

namespace game {

// The keyed state machine every controller runs its flow with: states are three callbacks registered
// under a key; any state may change to any registered state. Keys are enumerations, integers or texts.
// Each key is registered once: registering it again throws, since a silent replace would hide a
// programming error. Main thread only.
template <class TKey>
class StateMachine {
public:
    using State = StateMachineState<TKey>;
    using Callback = typename State::Callback;

    StateMachine() : states_(std::make_unique<Table>()) {}
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // A missing callback does nothing. Does not change the current state.
    void AddState(const TKey& key, Callback enter = nullptr, Callback update = nullptr,
                  Callback exit = nullptr) {
        Table& states = Registered("AddState");
        if (states.contains(key))
            throw eng::ArgumentException("A state is already registered under key " + KeyText(key));
        states.emplace(key,
                       std::make_shared<State>(key, std::move(enter), std::move(update), std::move(exit)));
    }

    // Runs the current state's exit, then the new state's enter. Changing to the current key leaves and
    // re-enters it. An unknown key throws before anything runs.
    void ChangeState(const TKey& key) {
        Table& states = Registered("ChangeState");
        auto it = states.find(key);
        if (it == states.end())
            throw eng::KeyNotFoundException("No state is registered under key " + KeyText(key));
        std::shared_ptr<State> next = it->second;
        if (current_ != nullptr) {
            current_->exit();
            // The owner released the machine from inside the exit callback: there is nothing to enter.
            if (states_ == nullptr)
                return;
        }
        previous_ = current_;
        current_ = std::move(next);
        current_->enter();
    }

    void Update() {
        if (current_ != nullptr)
            current_->update();
    }

    // Leaves the current state (running its exit) and forgets the previous one.
    void Stop() {
        if (current_ != nullptr) {
            current_->exit();
            current_ = nullptr;
        }
        previous_ = nullptr;
    }

    // The key type's default (0 for enumerations and integers) while no state is current.
    TKey CurrentKey() const { return current_ != nullptr ? current_->key : TKey{}; }
    TKey PreviousKey() const { return previous_ != nullptr ? previous_->key : TKey{}; }
    // Tells "no state" apart from a state whose key is the default.
    bool HasCurrentState() const { return current_ != nullptr; }

    // Releases the states and what their callbacks capture, without running any exit; the current and
    // previous keys stay readable. The owner calls this from its destroy path and does not use the machine
    // again.
    void ClearStates() {
        if (states_ == nullptr)
            return;
        // That destroy path may run inside one of our own callbacks (an immediate destroy from an update),
        // so the registered states, whose callbacks may be running, are kept untouched until the machine
        // itself goes; the current and previous states are replaced by cleared copies that run nothing.
        auto cleared = [](const std::shared_ptr<State>& s) {
            return s != nullptr ? std::make_shared<State>(s->key, nullptr, nullptr, nullptr) : nullptr;
        };
        std::shared_ptr<State> current = cleared(current_);
        std::shared_ptr<State> previous = previous_ == current_ ? current : cleared(previous_);
        for (auto& entry : *states_)
            retired_.push_back(std::move(entry.second));
        states_.reset();
        current_ = std::move(current);
        previous_ = std::move(previous);
    }

private:
    using Table = std::unordered_map<TKey, std::shared_ptr<State>>;

    Table& Registered(const char* operation) {
        if (states_ == nullptr)
            throw eng::InvalidOperationException(std::string(operation) +
                                                 " on a state machine whose states were cleared");
        return *states_;
    }

    static std::string KeyText(const TKey& key) {
        if constexpr (std::is_enum_v<TKey>) {
            return std::to_string(static_cast<std::underlying_type_t<TKey>>(key));
        } else if constexpr (std::is_same_v<TKey, bool>) {
            return key ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<TKey>) {
            return std::to_string(key);
        } else if constexpr (std::is_convertible_v<const TKey&, std::string>) {
            return std::string(key);
        } else {
            std::ostringstream out;
            out << key;
            return out.str();
        }
    }

    std::unique_ptr<Table> states_;
    std::shared_ptr<State> current_;
    std::shared_ptr<State> previous_;
    // Released states, kept until the machine goes (see ClearStates).
    std::vector<std::shared_ptr<State>> retired_;
};

}  // namespace game
