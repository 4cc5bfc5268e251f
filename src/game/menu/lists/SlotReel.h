#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class RectTransform;
}

namespace game::lists {

class SlotReelRow;

// One reel of the slot screen: a column of symbol rows in a masked window. Spinning moves every row down a
// fixed distance a frame and brings a row that fell below the window back above the top row with the strip's
// next symbol (the strip is walked backwards, wrapping). A stop picks the row that lands on the stop line
// (the wanted symbol among the next five that reach it, when asked; or, when neither flag is set, one row
// further when the natural result is the unwanted symbol) and settling eases every row to its target over the
// settle time. The screen calls SetSymbols once, then each play Reset, Spin every frame, Stop once and Settle
// every frame. Main thread only.
class SlotReel : public eng::MonoBehaviour {
public:
    // Prefab settings: the window (its height is where a row counts as fallen out; without it no row is
    // recycled) and the rows in layout order.
    eng::Ref<eng::RectTransform> window;
    std::vector<eng::Ref<SlotReelRow>> rows;
    float speed = 3.0f;
    float stopLineY = -700.0f;
    float settleDuration = 2.0f;

    void SetSymbols(std::vector<std::int32_t> strip);
    // Rows one height apart from y 0 down, dealt the strip from its end (the top row gets the lowest index).
    void Reset();
    void Spin();
    // The targets computed; the symbol that will rest on the stop line.
    std::int32_t Stop(bool matchWanted, std::int32_t wanted, bool allowWanted);
    void Settle();
    // The symbol of the row whose target is nearest the stop line (0 without rows).
    std::int32_t GetResult() const;
    bool IsBelowWindow(const SlotReelRow& row) const;

    const std::vector<std::int32_t>& symbols() const { return symbols_; }
    std::int32_t nextSymbol() const { return nextSymbol_; }
    SlotReelRow* topRow() const { return topRow_.get(); }
    float settleElapsed() const { return settleElapsed_; }

    std::string TypeName() const override { return "lists::SlotReel"; }

private:
    // The row gets the strip's entry at the next index (0 outside the strip), and the index steps back.
    void DealNext(SlotReelRow& row);

    eng::Ref<SlotReelRow> topRow_;
    float settleElapsed_ = 0.0f;
    std::vector<std::int32_t> symbols_;
    std::int32_t nextSymbol_ = 0;
};

}  // namespace game::lists
