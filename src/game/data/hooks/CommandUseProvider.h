#pragma once

#include <optional>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class MasterRecord;
class OwnedCharacter;

// Provider base of CommandUseHook, a hook beside the hub's slots: the variant's own word on whether a party
// character may use a command on its targets, and on the command's kind rule.
class CommandUseProvider : public virtual RuleProvider {
public:
    virtual std::optional<bool> CheckUse(const OwnedCharacter& /*character*/, const MasterRecord& /*command*/,
                                         const std::vector<const OwnedCharacter*>& /*targets*/) const {
        return std::nullopt;
    }
    virtual std::optional<bool> CheckKind(const OwnedCharacter* /*character*/,
                                          const MasterRecord& /*command*/) const {
        return std::nullopt;
    }
};

}  // namespace game
