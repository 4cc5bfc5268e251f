#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/hooks/MemberFilterProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot MenuHookG: which members the menus and battle windows list, show and let act.
class MemberFilterHook final : public HookOf<MemberFilterProvider> {
public:
    // A new list on every call.
    std::vector<std::int32_t> GetMembers(std::int32_t kind) const {
        return Provider() != nullptr ? Provider()->GetMembers(kind) : std::vector<std::int32_t>{};
    }
    bool AllowsAction(std::int32_t kind, std::int32_t characterId) const {
        return Provider() != nullptr ? Provider()->AllowsAction(kind, characterId) : true;
    }
    // Stored as the member screens' mode flag.
    bool AllowsMode(std::int32_t mode) const {
        return Provider() != nullptr ? Provider()->AllowsMode(mode) : true;
    }
    // Rows of a member that answers false are skipped.
    bool ListsMember(std::int32_t characterId) const {
        return Provider() != nullptr ? Provider()->ListsMember(characterId) : true;
    }
    std::int32_t MaxMembers() const {
        return Provider() != nullptr ? Provider()->MaxMembers() : MemberFilterProvider::kMaxMembers;
    }
    bool ShowsMember(const OwnedCharacter* character) const {
        return Provider() != nullptr ? Provider()->ShowsMember(character) : true;
    }
    // Marked members get display state 4.
    bool IsMemberMarked(std::int32_t characterId) const {
        return Provider() != nullptr && Provider()->IsMemberMarked(characterId);
    }
    bool IsMemberEnabled(std::int32_t characterId) const {
        return Provider() != nullptr ? Provider()->IsMemberEnabled(characterId) : true;
    }
    // None without a provider; empty from a provider that does not answer.
    std::optional<std::string> MemberLabel(std::int32_t characterId) const {
        return Provider() != nullptr ? Provider()->MemberLabel(characterId) : std::nullopt;
    }
    bool CanChangeMember(std::int32_t characterId) const {
        return Provider() != nullptr ? Provider()->CanChangeMember(characterId) : true;
    }
};

}  // namespace game
