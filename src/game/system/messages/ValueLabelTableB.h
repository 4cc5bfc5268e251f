#pragma once

#include "game/system/messages/ValueLabelList.h"

namespace game {

// The labels the menu controllers show for the values 1 to 10 (6 has none).
class ValueLabelTableB : public ValueLabelList {
public:
    ValueLabelTableB()
        : ValueLabelList({{1, 0}, {2, 1}, {3, 3}, {4, 4}, {5, 5}, {7, 6}, {8, 7}, {9, 8}, {10, 9}}) {}
};

}  // namespace game
