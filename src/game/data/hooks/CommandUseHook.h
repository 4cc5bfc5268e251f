#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/hooks/CommandUseProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The command rules' use check: a command passes it without a provider. The kind check has no answer
// without one; the command rules then apply their own kind rule.
class CommandUseHook final : public SideHookOf<CommandUseProvider> {
public:
    std::string Name() const override { return "CommandUseHook"; }
    bool CheckUse(const OwnedCharacter& character, const MasterRecord& command,
                  const std::vector<const OwnedCharacter*>& targets) const {
        if (Provider() == nullptr)
            return true;
        return Provider()->CheckUse(character, command, targets).value_or(true);
    }
    std::optional<bool> CheckKind(const OwnedCharacter* character, const MasterRecord& command) const {
        if (Provider() == nullptr)
            return std::nullopt;
        return Provider()->CheckKind(character, command);
    }
};

}  // namespace game
