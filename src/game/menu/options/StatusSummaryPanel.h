#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class IconRow;

// The labelled texts of the field menu's status summary: a root, the time caption with its two value fields
// and the mark between them, the money caption and value, and a counter value.
class StatusView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Text> timeCaption;
    eng::Ref<eng::Text> timeFirst;
    eng::Ref<eng::Text> timeMark;
    eng::Ref<eng::Text> timeSecond;
    eng::Ref<eng::Text> moneyCaption;
    eng::Ref<eng::Text> moneyValue;
    eng::Ref<eng::Text> counterValue;

    // The captions from their message places (time, mark, money), every part shown.
    void Init(std::int32_t timePlace, std::int32_t markPlace, std::int32_t moneyPlace);
    // Splits "first:second" at the colon into the two value fields (a text without one fills the first).
    void SetTime(const std::string& text);
    // Recolours the two value fields and the mark, only when the colour entry changes.
    void SetValueColor(std::int32_t entry);
    std::int32_t valueColor() const { return valueColor_; }

    std::string TypeName() const override { return "StatusView"; }

private:
    std::int32_t valueColor_ = -1;
};

// The field menu's small status panel beside the command column: the play time (or, while a shown countdown
// runs, the time it has left, in the highlight colour), the money and the record's capped counter. The menu
// frame builds it under its status parent, initialises it once and ticks it every frame while the menu is
// shown. In build variant 1 it also carries an icon row (made from its prefab at Init) whose icons mirror the
// user data's switches, refreshed whenever the menu opens; in other variants the icon refresh does nothing.
// Main thread only.
class StatusSummaryPanel : public eng::MonoBehaviour {
public:
    // Message places of the captions.
    static constexpr std::int32_t kTimePlace = 10;
    static constexpr std::int32_t kMarkPlace = 13;
    static constexpr std::int32_t kMoneyPlace = 11;
    // The build variant with the icon row, and its prefab's group and key in the asset-name table.
    static constexpr std::int32_t kIconVariant = 1;
    static constexpr const char* kIconRowGroup = "ui_menu_window";
    static constexpr const char* kIconRowKey = "StatusIconRow";

    // Prefab settings.
    eng::Ref<StatusView> view;
    eng::Ref<IconRow> icons;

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
