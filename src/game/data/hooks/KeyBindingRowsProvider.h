#pragma once

#include "game/data/hooks/KeyBindingRow.h"
#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of KeyBindingRowsHook (hub slot MenuHookQ): one list for each group of the key-configuration
// screens' lists (the short list, the full lists, the kind-17 layouts, the kind-18 layouts); empty unless a
// variant supplies it.
class KeyBindingRowsProvider : public SlotProvider<HubSlot::MenuHookQ> {
public:
    virtual KeyBindingRows ShortRows() const { return {}; }
    virtual KeyBindingRows FullRows() const { return {}; }
    virtual KeyBindingRows Kind17LayoutRows() const { return {}; }
    virtual KeyBindingRows Kind18LayoutRows() const { return {}; }
};

}  // namespace game
