#pragma once

#include <string>

#include "game/data/hooks/IdPermissionProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The hook the hub holds for which character kinds an entry is for; without a provider every entry is
// allowed.
class IdPermissionHook final : public SideHookOf<IdPermissionProvider> {
public:
    std::string Name() const override { return "IdPermissionHook"; }
    bool IsAllowed(const OwnedCharacter* character, const IdPairRecord* entry) const {
        return Provider() == nullptr || Provider()->IsAllowed(character, entry);
    }
};

}  // namespace game
