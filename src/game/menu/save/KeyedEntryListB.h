#pragma once

#include <string>

#include "game/menu/save/KeyedEntryList.h"

namespace game::save {

// The second keyed list of the list screens: the same lookup and next-frame runner as the first.
class KeyedEntryListB final : public KeyedEntryList {
public:
    std::string TypeName() const override { return "KeyedEntryListB"; }
};

}  // namespace game::save
