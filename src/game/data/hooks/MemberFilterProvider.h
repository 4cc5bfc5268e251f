#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of MemberFilterHook (hub slot MenuHookG).
class MemberFilterProvider : public SlotProvider<HubSlot::MenuHookG> {
public:
    // How many members the member lists hold at most without a provider.
    static constexpr std::int32_t kMaxMembers = 12;

    virtual std::vector<std::int32_t> GetMembers(std::int32_t /*kind*/) const { return {}; }
    virtual bool AllowsAction(std::int32_t /*kind*/, std::int32_t /*characterId*/) const { return true; }
    virtual bool AllowsMode(std::int32_t /*mode*/) const { return true; }
    virtual bool ListsMember(std::int32_t /*characterId*/) const { return true; }
    virtual std::int32_t MaxMembers() const { return kMaxMembers; }
    virtual bool ShowsMember(const OwnedCharacter* /*character*/) const { return true; }
    virtual bool IsMemberMarked(std::int32_t /*characterId*/) const { return false; }
    virtual bool IsMemberEnabled(std::int32_t /*characterId*/) const { return true; }
    virtual std::optional<std::string> MemberLabel(std::int32_t /*characterId*/) const {
        return std::string();
    }
    virtual bool CanChangeMember(std::int32_t /*characterId*/) const { return true; }
};

}  // namespace game
