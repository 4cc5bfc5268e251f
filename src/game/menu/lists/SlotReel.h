#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/battle/windows/ReelList.h"

namespace eng {
class RectTransform;
}

namespace game::lists {

class SlotReelRow;

// One reel of the slot screen: the reel of the battle's three-reel window (`ReelList`: the spin that brings
// a row fallen below the window back above the top row with the strip's next symbol, the strip walked
// backwards; the stop on the next row to reach the line, on a wanted symbol among the next five, or one row
// further past an unwanted one; the eased settle) over a column of row views. Each operation reads the rows'
// places, heights and symbols into the reel's items and writes the results back. The screen calls
// SetSymbols once, then each play Reset, Spin every frame, Stop once and Settle every frame. Main thread
// only.
class SlotReel : public ReelList {
public:
    // Prefab settings: the window (its height is where a row counts as fallen out; without it no row is
    // recycled) and the rows in layout order (a missing row is a NullReferenceException).
    eng::Ref<eng::RectTransform> window;
    std::vector<eng::Ref<SlotReelRow>> rows;

    // The strip kept and every row's image shown afresh.
    void SetSymbols(std::vector<std::int32_t> strip);
    // Rows one height apart from y 0 down, dealt the strip from its end (the top row gets the lowest index;
    // an empty strip shows symbol 0).
    void Reset();
    void Spin();
    // The rows' start and target places set; the symbol that will rest on the stop line.
    std::int32_t Stop(bool matchWanted, std::int32_t wanted, bool allowWanted);
    void Settle();
    std::int32_t GetResult() const { return GetTargetSymbol(); }
    bool IsBelowWindow(const SlotReelRow& row) const;
    // The row highest in the column (null without rows).
    SlotReelRow* topRow() const;

    std::string TypeName() const override { return "lists::SlotReel"; }

private:
    // The rows' places, heights and symbols (0 while the strip is empty) into the items; the window's height.
    void ReadRows();
    // The items' places and symbols onto the rows (with `targets` also the start and target places).
    void WriteRows(bool targets);
};

}  // namespace game::lists
