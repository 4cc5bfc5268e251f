#include "engine/core/BehaviourCast.h"

#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/core/MonoBehaviour.h"

namespace eng {

// Activating a large hierarchy asks this of every component, and the trigger contacts of every fixed step
// of every behaviour on the objects in contact: a dynamic_cast through the game's deep class trees (comparing
// type names as it climbs) cost most of both. The answer is kept per dynamic type in a small table indexed
// by the type's address; a type that meets another's place takes it over, cast once more. A type whose
// behaviour is not at the fixed place a static_cast finds keeps being cast.
MonoBehaviour* detail::AsBehaviour(Component* c) {
    if (c == nullptr)
        return nullptr;
    enum class Cast : std::uint8_t { None, Static, Dynamic };
    struct Known {
        const std::type_info* type = nullptr;
        Cast cast = Cast::None;
    };
    constexpr std::size_t kPlaces = 512;
    thread_local std::array<Known, kPlaces> known{};
    const std::type_info* type = &typeid(*c);
    const auto address = reinterpret_cast<std::uintptr_t>(type);
    Known& place = known[((address >> 3) ^ (address >> 12)) % kPlaces];
    if (place.type != type) {
        auto* behaviour = dynamic_cast<MonoBehaviour*>(c);
        place.type = type;
        place.cast = behaviour == nullptr                          ? Cast::None
                     : behaviour == static_cast<MonoBehaviour*>(c) ? Cast::Static
                                                                   : Cast::Dynamic;
        return behaviour;
    }
    switch (place.cast) {
        case Cast::None:
            return nullptr;
        case Cast::Static:
            return static_cast<MonoBehaviour*>(c);
        case Cast::Dynamic:
            break;
    }
    return dynamic_cast<MonoBehaviour*>(c);
}

}  // namespace eng
