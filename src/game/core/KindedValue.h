#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/core/RequiredArgument.h"

namespace game {

// A value (may be empty) for a target, of a kind, with arguments; the target and the arguments are
// required. The named constructors of kinds 1 to 5 (OfKind) share one empty argument list.
struct KindedValue {
    using Arguments = std::vector<std::any>;

    std::any value;
    std::any target;
    std::int32_t kind = 0;
    std::shared_ptr<const Arguments> arguments;

    KindedValue(std::any held, const std::any& to, std::int32_t kindNumber,
                const std::shared_ptr<const Arguments>& args)
        : value(std::move(held)),
          target(RequiredArgument::Object(to, "KindedValue", "target")),
          kind(kindNumber),
          arguments(RequiredArgument::Pointer(args, "KindedValue", "arguments")) {}

    // The named constructor of kind K (1 to 5): the shared empty argument list.
    template <std::int32_t K>
    requires(K >= 1 && K <= 5) static KindedValue OfKind(std::any held, const std::any& to) {
        return KindedValue(std::move(held), to, K, EmptyArguments());
    }

    static const std::shared_ptr<const Arguments>& EmptyArguments() {
        static const std::shared_ptr<const Arguments> empty = std::make_shared<const Arguments>();
        return empty;
    }
};

}  // namespace game
