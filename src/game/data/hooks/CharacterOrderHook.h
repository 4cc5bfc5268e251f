#pragma once

#include <string>

#include "game/data/hooks/CharacterOrderProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The character order the hub holds; without a provider a list keeps its order.
class CharacterOrderHook final : public SideHookOf<CharacterOrderProvider> {
public:
    std::string Name() const override { return "CharacterOrderHook"; }
    CharacterOrderProvider::Characters Sort(const CharacterOrderProvider::Characters& characters) const {
        return Provider() != nullptr ? Provider()->Sort(characters) : characters;
    }
};

}  // namespace game
