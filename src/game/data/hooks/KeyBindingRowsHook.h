#pragma once

#include "game/data/hooks/KeyBindingRowsProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot MenuHookQ: the rows of the key-configuration screens' lists. Without a provider each
// operation builds its list anew; with one, each answers its group's provider list unchanged (three
// operations share the second group, three the third and three the fourth). Kind 17 rows show the glyphs of
// the platform's device, kind 18 rows those of device type 0; the layouts are the screen's variants 0 to 2.
class KeyBindingRowsHook final : public HookOf<KeyBindingRowsProvider> {
public:
    KeyBindingRows Kind17ShortList() const;
    KeyBindingRows Kind18FullList() const;
    KeyBindingRows Kind18FullExtraList() const;
    KeyBindingRows Kind17Layout0List() const;
    KeyBindingRows Kind17Layout1List() const;
    KeyBindingRows Kind17Layout2List() const;
    KeyBindingRows Kind18Layout0List() const;
    KeyBindingRows Kind18Layout1List() const;
    KeyBindingRows Kind18Layout2List() const;
    KeyBindingRows Kind18LayoutExtraList() const;
};

}  // namespace game
