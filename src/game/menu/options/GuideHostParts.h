#pragma once

#include <array>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The frame parts of the field menu: where the command column, the info panel and the key guide sit, the
// object hidden while the menu is open, and three decorative parts, the third the location caption.
class GuideHostLayout : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> commandListParent;
    eng::Ref<eng::GameObject> infoPanelParent;
    eng::Ref<eng::GameObject> guideSlot;
    eng::Ref<eng::GameObject> openHidden;
    std::array<eng::Ref<eng::Component>, 3> parts;
    eng::Ref<eng::Text> locationCaption;

    std::string TypeName() const override { return "GuideHostLayout"; }
};

// The field menu's info panel beside the command column. So far what the menu frame calls: stepped every
// frame and refreshed when the menu opens; its screens complete it.
class StatusSummaryPanel : public eng::MonoBehaviour {
public:
    void Tick() { ++ticks_; }
    void RefreshIcons() { ++refreshes_; }
    int ticks() const { return ticks_; }
    int refreshes() const { return refreshes_; }

    std::string TypeName() const override { return "StatusSummaryPanel"; }

private:
    int ticks_ = 0;
    int refreshes_ = 0;
};

// The field menu's root controller: whether the close input may close the menu, and what it finishes when
// the menu closes. So far what the menu frame calls; its screens complete it.
class SlotSaveConfirmPanel : public eng::MonoBehaviour {
public:
    bool mayClose = true;

    void Close() { ++closes_; }
    int closes() const { return closes_; }

    std::string TypeName() const override { return "SlotSaveConfirmPanel"; }

private:
    int closes_ = 0;
};

}  // namespace game
