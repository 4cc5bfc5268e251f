/*
 * Carries the reel arithmetic of ReelList over to a column of row views. Reset, Spin and Stop copy
 * the views into items, run the base step and write the items back. Settle skips the read and
 * works on the items as the previous call left them. Entry i of items stands for entry i of rows.
 */
#include "game/menu/lists/SlotReel.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/lists/SlotReelRow.h"

namespace game::lists {

namespace {

SlotReelRow& ReelRowOf(const eng::Ref<SlotReelRow>& row) {
    if (!row)
        throw eng::NullReferenceException("SlotReel: a row of the reel is missing");
    return *row;
}

}  // namespace

void SlotReel::SetSymbols(std::vector<std::int32_t> strip) {
    ReelList::SetSymbols(std::move(strip));
    for (const eng::Ref<SlotReelRow>& row : rows)
        ReelRowOf(row).ResetView();
}

void SlotReel::ReadRows() {
    // Read again on each call, so a resized window counts; without a window the height is left
    // empty, not zero.
    if (window)
        viewportHeight = window->rect().height;
    else
        viewportHeight.reset();
    items.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SlotReelRow& row = ReelRowOf(rows[i]);
        items[i].y = row.Position().y;
        items[i].height = row.Height();
        items[i].symbol = Symbols().empty() ? 0 : row.symbol();
    }
}

void SlotReel::WriteRows(bool targets) {
    // Bounded by both sizes, because Settle gets here without ReadRows having matched them.
    for (std::size_t i = 0; i < rows.size() && i < items.size(); ++i) {
        SlotReelRow& row = ReelRowOf(rows[i]);
        const ReelItem& item = items[i];
        // The view's x and z are kept; the reel moves a row along y only.
        eng::Vector3 position = row.Position();
        position.y = item.y;
        row.SetPosition(position);
        if (row.symbol() != item.symbol)
            row.SetSymbol(item.symbol);
        if (targets) {
            row.SetStartPosition({position.x, item.startY, position.z});
            row.SetTargetPosition({position.x, item.targetY, position.z});
        }
    }
}

void SlotReel::Reset() {
    ReadRows();
    ReelList::Reset();
    // Every row shows its dealt symbol, whatever it showed before.
    for (std::size_t i = 0; i < rows.size(); ++i)
        ReelRowOf(rows[i]).SetSymbol(items[i].symbol);
    // The symbols already match after the loop, so this call writes places only.
    WriteRows(false);
}

void SlotReel::Spin() {
    ReadRows();
    ReelList::Spin();
    WriteRows(false);
}

std::int32_t SlotReel::Stop(bool matchWanted, std::int32_t wanted, bool allowWanted) {
    ReadRows();
    const std::int32_t result = ReelList::Stop(matchWanted, wanted, allowWanted);
    WriteRows(true);
    return result;
}

void SlotReel::Settle() {
    ReelList::Settle();
    WriteRows(false);
}

bool SlotReel::IsBelowWindow(const SlotReelRow& row) const {
    // The test is strict: in a window 300 high, a row at y -300 is not yet below, one at -301 is.
    return window && row.Position().y < -window->rect().height;
}

SlotReelRow* SlotReel::topRow() const {
    const std::int32_t top = TopItem();
    return top >= 0 && static_cast<std::size_t>(top) < rows.size() ? rows[static_cast<std::size_t>(top)].get()
                                                                   : nullptr;
}

}  // namespace game::lists
