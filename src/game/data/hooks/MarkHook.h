#pragma once

#include <string>

#include "game/data/hooks/MarkProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

class OwnedCharacter;

// The notice that a character gained its learning mark: passed to the provider, nothing without one.
class MarkHook final : public SideHookOf<MarkProvider> {
public:
    std::string Name() const override { return "MarkHook"; }
    void NotifyMarkAdded(OwnedCharacter& character) const {
        if (Provider() != nullptr)
            Provider()->NotifyMarkAdded(character);
    }
};

}  // namespace game
