#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/IdListTableProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The hook the hub holds for which learned abilities a character of a given kind masters at once; without a
// provider none.
class IdListTableHook final : public SideHookOf<IdListTableProvider> {
public:
    std::string Name() const override { return "IdListTableHook"; }
    void MarkMastered(OwnedCharacter* character) const {
        if (Provider() != nullptr)
            Provider()->MarkMastered(character);
    }
};

}  // namespace game
