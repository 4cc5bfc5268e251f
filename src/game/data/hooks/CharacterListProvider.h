#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class OwnedCharacter;

// Provider base of CharacterListHook (hub slot MenuHookH): the character lists, limits and texts of the
// character menus and the game rules.
class CharacterListProvider : public SlotProvider<HubSlot::MenuHookH> {
public:
    // The value a learn entry (a record pair) holds while it is empty.
    virtual std::int32_t EmptyPairValue() const { return 0; }
    virtual std::vector<std::int32_t> GetList() const { return {}; }
    virtual std::int32_t ValueA(std::int32_t /*value*/) const { return 0; }
    // Unlike the hook without a provider, a provider passes the second argument through.
    virtual std::int32_t ValueB(std::int32_t /*a*/, std::int32_t b) const { return b; }
    virtual std::int32_t LinkedEntryId(std::int32_t /*id*/) const { return 0; }
    virtual std::int32_t LimitValue() const { return 0; }
    virtual std::int32_t ValueC(std::int32_t /*value*/) const { return 0; }
    virtual std::string CharacterText(std::int32_t /*id*/) const { return {}; }
    virtual bool IsCharacterShown(const OwnedCharacter* /*character*/, std::int32_t /*id*/) const {
        return false;
    }
};

}  // namespace game
