#pragma once

#include <functional>

namespace eng {

// Process-wide statics (game singletons, test overrides of native fakes) register a reset function here.
// The engine runs every registered function when it shuts down, so each test starts from a fresh world.
class StaticResetRegistry {
public:
    // Registers fn once; call it from the static's first use (a function-local static initialiser).
    static void Add(std::function<void()> fn);
    // Runs every registered reset function, in registration order.
    static void ResetAll();
};

// Registers a reset function the first time control passes through it (one registration per call site).
#define ENG_REGISTER_STATIC_RESET(fn)                      \
    do {                                                   \
        static const bool engStaticResetRegistered_ = [] { \
            ::eng::StaticResetRegistry::Add(fn);           \
            return true;                                   \
        }();                                               \
        (void)engStaticResetRegistered_;                   \
    } while (false)

}  // namespace eng
