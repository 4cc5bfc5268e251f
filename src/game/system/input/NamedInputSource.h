#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/MonoSingleton.h"

namespace game {

// One named analogue input: a signed value (its sign is the direction) and a press state.
struct NamedInput {
    std::string name;
    float value = 0.0f;
    // 0 idle, 1 pressed this frame, 2 held, 3 released this frame.
    int state = 0;
};

// The third input source behind device 2 of the input manager: named analogue inputs, one direction of which
// can stand for an action. Optional: while no instance exists, named bindings are inactive.
class NamedInputSource : public MonoSingleton<NamedInputSource> {
public:
    static constexpr int kPositive = 0;
    static constexpr int kNegative = 1;

    void Start() override { RegisterDefaults(); }

    // Appends an entry unless one with that name exists.
    void Register(std::string_view name);
    void Unregister(std::string_view name);
    void Clear() { entries_.clear(); }
    // Replaces the list with the default names of the controller family the platform reports.
    void RegisterDefaults();

    bool IsDown(std::string_view name, int direction) const;
    bool IsHeld(std::string_view name, int direction) const;
    bool IsUp(std::string_view name, int direction) const;
    // 0: value > 0; 1: value < 0; any other code never matches.
    static bool IsInDirection(int direction, float value);

    // For the inputs' producer: stores the value and steps the entry's press cycle as the pad's directions
    // do: beyond ±0.5 presses, strictly inside releases, exactly ±0.5 neither starts a press nor ends a hold.
    // Unknown names are ignored.
    void Feed(std::string_view name, float value);

    const std::vector<NamedInput>& entries() const { return entries_; }
    // The default names of a controller family (none for a family other than 1 to 3).
    static std::vector<std::string> DefaultNames(int family);

private:
    const NamedInput* Find(std::string_view name) const;

    std::vector<NamedInput> entries_;
};

}  // namespace game
