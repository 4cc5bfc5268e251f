#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/StaticReset.h"

namespace game {

// The implementation classes of one variant contract that the game's code offers, in registration order
// (the order in which a scan of the code would meet them). The start-up sequence registers them; the
// selectors, the variant-id holder and the service hub pick from them. Emptied when the engine shuts down,
// so every run (and every test) registers its own. Main thread only.
template <class Contract>
class VariantTypes {
public:
    using Factory = std::function<std::unique_ptr<Contract>()>;

    // Registers class T (default-constructible, deriving from Contract).
    template <class T>
    static void Register() {
        Factories().push_back([] { return std::unique_ptr<Contract>(std::make_unique<T>()); });
    }
    static void Register(Factory factory) { Factories().push_back(std::move(factory)); }

    static const std::vector<Factory>& All() { return Factories(); }
    static void Clear() { Factories().clear(); }

private:
    static std::vector<Factory>& Factories() {
        static std::vector<Factory> factories;
        ENG_REGISTER_STATIC_RESET([] { factories.clear(); });
        return factories;
    }
};

}  // namespace game
