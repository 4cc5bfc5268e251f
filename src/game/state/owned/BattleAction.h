#pragma once

#include <memory>
#include <vector>

namespace game {

class MasterRecord;
class OwnedItem;

// One battle action. So far the fields that name it: the record its command came from, its command
// records and the owned items it uses; the rest follows with the battle core.
class BattleAction {
public:
    // The master record the command came from (int 4, int 8 and text 1 are read); may be null.
    const MasterRecord* sourceRecord = nullptr;
    // The command records of the action; the first decides.
    std::vector<const MasterRecord*> commands;
    // The owned items the action uses; the first is the used item.
    std::vector<std::shared_ptr<OwnedItem>> usedItems;
};

}  // namespace game
