#pragma once

#include <cstdint>

namespace game {

// What the map view's loading tells the event scripts: the instance id of the character the load is about
// (the one a field naming opens the name entry for); 0 for none. The field map controller registers it in
// the event manager with its other roles.
class FieldLoaderHost {
public:
    virtual ~FieldLoaderHost() = default;
    virtual std::int32_t GetCharacterId() const = 0;
};

}  // namespace game
