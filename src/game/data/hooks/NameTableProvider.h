#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of NameTableHook, a hook beside the hub's slots: the variant's edits of the asset-name
// table's window groups while the table is read. Each group comes as its (key, asset name) entries in file
// order; an edit may add, change or replace entries, and whatever the list holds afterwards goes into the
// table.
class NameTableProvider : public virtual RuleProvider {
public:
    using Names = std::vector<std::pair<std::string, std::string>>;
    virtual void EditWindowNames(Names& /*names*/) {}
    virtual void EditListWindowNames(Names& /*names*/) {}
};

}  // namespace game
