#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace game {

class IconRow;
class PlayTimePanel;

// The field menu's small status panel beside the command column, on a play-time panel: the play time (or,
// while a shown countdown runs, the time it has left, in the highlight colour), the money and the record's
// capped counter (the counter and its note show in build variant 6 only). The menu
// frame builds it under its status parent, initialises it once and ticks it every frame while the menu is
// shown. In build variant 1 it also carries an icon row (made from its prefab at Init) whose icons mirror the
// user data's switches, refreshed whenever the menu opens; in other variants the icon refresh does nothing.
// Main thread only.
class StatusSummaryPanel : public eng::MonoBehaviour {
public:
    // The build variant with the icon row, and its prefab's group and key in the asset-name table.
    static constexpr std::int32_t kIconVariant = 1;
    static constexpr const char* kIconRowGroup = "ui_menu_window";
    static constexpr const char* kIconRowKey = "StatusIconRow";

    // Prefab settings.
    eng::Ref<PlayTimePanel> view;
    eng::Ref<IconRow> icons;

    // The panel's captions (time, the mark between hours and minutes, money) with their values, and its root
    // shown.
    void Init();
    // Refresh on every tick (a repeat timer with no delay).
    void Tick();
    void Refresh();
    // Every switch of the user data shows or hides the icon of its id (an id past the icons is an
    // information line); nothing without an icon row.
    void RefreshIcons();
    // The icon row made from its prefab under the view's root and initialised. NullReferenceException
    // naming the key without the loader or the prefab; a prefab without the row leaves no icon row.
    void CreateVariantIcons();

    int iconRefreshes() const { return iconRefreshes_; }

    std::string TypeName() const override { return "StatusSummaryPanel"; }

private:
    RepeatTimer refreshTimer_;
    int iconRefreshes_ = 0;
};

}  // namespace game
