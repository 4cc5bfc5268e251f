#pragma once

namespace game {

// Marks the time while equipment is being optimised or cleared as the answer to a change: equipping done
// then must not start another re-optimisation, which could recurse without end (the optimisation may choose
// the very item the rules re-optimise for). Guards nest. Main thread only.
class ReoptimiseGuard {
public:
    ReoptimiseGuard() : outer_(active_) { active_ = true; }
    ~ReoptimiseGuard() { active_ = outer_; }
    ReoptimiseGuard(const ReoptimiseGuard&) = delete;
    ReoptimiseGuard& operator=(const ReoptimiseGuard&) = delete;

    static bool IsActive() { return active_; }

private:
    inline static bool active_ = false;
    bool outer_;
};

}  // namespace game
