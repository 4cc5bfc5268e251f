#pragma once

#include "game/system/messages/ValueLabelList.h"

namespace game {

// The labels menu screens show for the values 1 to 9, 12, 14 to 20 (10, 11 and 13 have none; 9 and 20 share
// a label).
class ValueLabelTable : public ValueLabelList {
public:
    ValueLabelTable()
        : ValueLabelList({{1, 153},
                          {2, 154},
                          {3, 155},
                          {4, 156},
                          {5, 250},
                          {6, 157},
                          {7, 158},
                          {8, 159},
                          {9, 9},
                          {12, 6},
                          {14, 164},
                          {15, 375},
                          {16, 82},
                          {17, 83},
                          {19, 70},
                          {18, 69},
                          {20, 9}}) {}
};

}  // namespace game
