#pragma once

#include <memory>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of CharacterOrderHook, a hook beside the hub's slots: the order in which a list of
// characters is shown. By default the list's own.
class CharacterOrderProvider : public virtual RuleProvider {
public:
    using Characters = std::vector<std::shared_ptr<OwnedCharacter>>;
    virtual Characters Sort(const Characters& characters) const { return characters; }
};

}  // namespace game
