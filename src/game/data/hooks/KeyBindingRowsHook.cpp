/*
 * Builds the row lists of the key-configuration screens, or hands the choice to the slot's
 * provider. Each operation tests Provider() on every call: with one, its list is returned as it
 * is, even when empty; without one, the built-in list is made from the helpers below or written in
 * place. Nothing is cached, so a caller may change the list it receives.
 */
#include "game/data/hooks/KeyBindingRowsHook.h"

namespace game {

namespace {
// Input action slots.
constexpr std::int32_t kDecide = 1;
// These numbers must match the slots described at KeyBindingRow; 12 has no row here.
constexpr std::int32_t kCancel = 2;
constexpr std::int32_t kOption1 = 3;
constexpr std::int32_t kOption2 = 4;
constexpr std::int32_t kUp = 5;
constexpr std::int32_t kDown = 6;
constexpr std::int32_t kLeft = 7;
constexpr std::int32_t kRight = 8;
constexpr std::int32_t kSubAction1 = 9;
constexpr std::int32_t kSubAction2 = 10;
constexpr std::int32_t kSpecial1 = 11;
constexpr std::int32_t kPageUp = 13;
constexpr std::int32_t kPageDown = 14;
constexpr std::int32_t kSpecial2 = 15;

// A row that names no third value keeps enabled at its default, true. Cancel carries two texts, 9
// and then 353, and their order counts.
KeyBindingRows ShortList() {
    return {{kDecide, {215}}, {kCancel, {9, 353}}, {kOption1, {342}}, {kOption2, {357, 356}}};
}

KeyBindingRows FullList() {
    // Starts from the four short rows and appends nine, giving 13, so a change to ShortList also
    // changes this list. Special 1 (slot 11) comes after the page rows (13 and 14): the order
    // written is the row order, not the slot order.
    KeyBindingRows rows = ShortList();
    rows.insert(rows.end(), {{kUp, {346}},
                             {kDown, {347}},
                             {kLeft, {349}},
                             {kRight, {348}},
                             {kSubAction1, {350}},
                             {kSubAction2, {351}},
                             {kPageUp, {212}},
                             {kPageDown, {213}},
                             {kSpecial1, {358, 359}}});
    return rows;
}

// The kind-17 layouts 1 and 2 show the direction rows disabled; their kind-18 forms show every row enabled.
KeyBindingRows Layout1(bool directionsEnabled) {
    return {{kDecide, {622}},
            {kCancel, {217}},
            {kOption1, {342}},
            {kOption2, {357, 356}},
            {kUp, {346}, directionsEnabled},
            {kDown, {347}, directionsEnabled},
            {kLeft, {349}, directionsEnabled},
            {kRight, {348}, directionsEnabled},
            {kSubAction1, {620}},
            {kSubAction2, {621}}};
}

// Differs from Layout1 in more than texts: it adds a page-up row without a page-down one, and
// option 2 has one text, not two.
KeyBindingRows Layout2(bool directionsEnabled) {
    return {{kDecide, {622}},
            {kCancel, {614}},
            {kOption1, {613}},
            {kOption2, {357}},
            {kUp, {616}, directionsEnabled},
            {kDown, {615}, directionsEnabled},
            {kLeft, {617}, directionsEnabled},
            {kRight, {618}, directionsEnabled},
            {kPageUp, {619}},
            {kSubAction1, {620}},
            {kSubAction2, {621}}};
}
}  // namespace

KeyBindingRows KeyBindingRowsHook::Kind17ShortList() const {
    return Provider() != nullptr ? Provider()->ShortRows() : ShortList();
}

KeyBindingRows KeyBindingRowsHook::Kind18FullList() const {
    return Provider() != nullptr ? Provider()->FullRows() : FullList();
}

// Shares FullRows with Kind18FullList, though its built-in list has only two rows, so a provider
// cannot tell the two apart.
KeyBindingRows KeyBindingRowsHook::Kind18FullExtraList() const {
    return Provider() != nullptr ? Provider()->FullRows() : KeyBindingRows{{kDecide, {215}}, {kCancel, {9}}};
}

KeyBindingRows KeyBindingRowsHook::Kind17Layout0List() const {
    if (Provider() != nullptr)
        return Provider()->Kind17LayoutRows();
    // A single row on the up slot, with text 230, comes first; there are no down, left or right
    // rows.
    return {{kUp, {230}},           {kDecide, {215}},       {kCancel, {9, 353}},  {kOption1, {342}},
            {kOption2, {357, 356}}, {kSubAction1, {350}},   {kSubAction2, {351}}, {kPageUp, {212}},
            {kPageDown, {213}},     {kSpecial1, {358, 359}}};
}

KeyBindingRows KeyBindingRowsHook::Kind17Layout1List() const {
    return Provider() != nullptr ? Provider()->Kind17LayoutRows() : Layout1(false);
}

KeyBindingRows KeyBindingRowsHook::Kind17Layout2List() const {
    return Provider() != nullptr ? Provider()->Kind17LayoutRows() : Layout2(false);
}

KeyBindingRows KeyBindingRowsHook::Kind18Layout0List() const {
    return Provider() != nullptr ? Provider()->Kind18LayoutRows() : FullList();
}

KeyBindingRows KeyBindingRowsHook::Kind18Layout1List() const {
    return Provider() != nullptr ? Provider()->Kind18LayoutRows() : Layout1(true);
}

KeyBindingRows KeyBindingRowsHook::Kind18Layout2List() const {
    return Provider() != nullptr ? Provider()->Kind18LayoutRows() : Layout2(true);
}

// Takes the provider's FullRows, not the Kind18LayoutRows that the three numbered layouts use.
KeyBindingRows KeyBindingRowsHook::Kind18LayoutExtraList() const {
    if (Provider() != nullptr)
        return Provider()->FullRows();
    return {{kDecide, {215}}, {kCancel, {9}}, {kSpecial2, {360}}};
}

}  // namespace game
