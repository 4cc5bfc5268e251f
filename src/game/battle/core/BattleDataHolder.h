#pragma once

namespace game {

// The holder of the battle's data record, which the battle's start reads from its data once the battle is
// set up. Made empty at each set-up; the record and its reading come with the battle's start sequence.
class BattleDataHolder {
public:
    bool HasRecord() const { return hasRecord_; }

private:
    bool hasRecord_ = false;
};

}  // namespace game
