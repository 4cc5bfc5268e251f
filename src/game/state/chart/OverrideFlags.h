#pragma once

namespace game {

struct ChartNode;

// The display flags of a chart node that decide where it is listed. The first is its node row's shown flag
// (int 2 set to 1): the record viewer browses only nodes whose first flag is set.
class OverrideFlags {
public:
    OverrideFlags() = delete;

    // False for no node or a node without a row.
    static bool GetFlagA(const ChartNode* node);
};

}  // namespace game
