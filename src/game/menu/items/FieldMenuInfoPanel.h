#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/menu/items/MenuFramePage.h"
#include "game/system/input/RepeatTimer.h"

namespace game {
class IconRow;
}

namespace game::items {

class FieldMenuInfoView;

// The side information panel of the pointer field menu: the play time (or, while a main countdown asks to be
// shown, its time left), the money, the location and the flag icons. The frame makes it once under its side
// part parent, refreshes it with its page and ticks it every frame; the time and money follow every frame.
// Main thread only.
class FieldMenuInfoPanel : public MenuSidePart {
public:
    // Prefab settings.
    eng::Ref<FieldMenuInfoView> view;
    eng::Ref<IconRow> flagStrip;

    // The view set up and every flag icon hidden.
    void Initialize() override;
    // The location caption and one flag icon per numbered switch of the user data.
    void Refresh() override;
    void TickTimer() override;
    // The time, money and counter texts.
    void RefreshTime();

    // The time text: a shown main countdown's minutes and seconds, else the play time's hours and minutes.
    static std::string TimeText();

    std::string TypeName() const override { return "FieldMenuInfoPanel"; }

private:
    RepeatTimer ticker_;
};

}  // namespace game::items
