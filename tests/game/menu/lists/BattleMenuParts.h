#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/hooks/EntryListRuleProvider.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleCommandWindow.h"
#include "game/menu/lists/BattleEntryListWindow.h"
#include "game/menu/lists/BattleItemWindow.h"
#include "game/menu/lists/BattleMenuFixture.h"
#include "game/menu/lists/BattleTargetSelector.h"
#include "game/menu/lists/CommandHelpPanel.h"
#include "game/menu/lists/CommandRows.h"
#include "game/menu/lists/EquipSlotWindow.h"
#include "game/menu/lists/ItemRows.h"
#include "game/menu/lists/PartyStatusPanel.h"
#include "game/menu/lists/PartyStatusRows.h"
#include "game/menu/lists/StatusParts.h"
#include "game/menu/lists/TargetGroupPanel.h"
#include "game/ui/widgets/GaugeView.h"
#include "game/ui/widgets/KeyGuideEntry.h"

// The battle menu's parts laid out as their prefabs lay them out, for the tests that need real windows.
namespace battle_menu_test {

inline eng::Text* TextUnder(eng::GameObject* parent, const char* name) {
    return Child(parent, name)->AddComponent<eng::Text>();
}

template <class View>
void FillStatusTexts(View* view, eng::GameObject* object) {
    view->nameText = TextUnder(object, "Name");
    view->hpText = TextUnder(object, "Hp");
    view->maxHpText = TextUnder(object, "MaxHp");
    view->hpLabel = TextUnder(object, "HpLabel");
    view->mpText = TextUnder(object, "Mp");
    view->timeGauge = Child(object, "Gauge")->AddComponent<game::GaugeView>();
    view->gaugeFullMark = Child(object, "Full")->AddComponent<eng::Image>();
    view->gaugeLayout = Child(object, "GaugeLayout");
    view->altLayout = Child(object, "AltLayout");
    view->plainLayout = Child(object, "PlainLayout");
    view->marker = Child(object, "Marker")->AddComponent<eng::Image>();
    view->subText = TextUnder(object, "Sub");
}

inline game::lists::PartyStatusRow* MakeFullRow(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "StatusRow");
    auto* row = object->AddComponent<game::lists::PartyStatusRow>();
    auto* view = object->AddComponent<game::lists::PartyStatusRowView>();
    FillStatusTexts(view, object);
    view->chargeGauge = Child(object, "Charge")->AddComponent<game::GaugeView>();
    view->chargeFullMark = Child(object, "ChargeFull")->AddComponent<eng::Image>();
    row->view = view;
    row->conditionLine = Child(object, "Conditions")->AddComponent<game::lists::SubtitleLine>();
    return row;
}

inline game::lists::CompactStatusRow* MakeCompactRow(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "CompactRow");
    auto* row = object->AddComponent<game::lists::CompactStatusRow>();
    auto* view = object->AddComponent<game::lists::CompactStatusRowView>();
    FillStatusTexts(view, object);
    row->view = view;
    row->conditionLine = Child(object, "Conditions")->AddComponent<game::lists::SubtitleLine>();
    return row;
}

// A status panel with its two containers and row makers (rows not built).
inline game::lists::PartyStatusPanel* MakeStatusPanel(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "Panel");
    auto* panel = object->AddComponent<game::lists::PartyStatusPanel>();
    auto* view = object->AddComponent<game::lists::PartyStatusPanelView>();
    view->firstContainer = Child(object, "Full");
    view->secondContainer = Child(object, "Compact");
    panel->view = view;
    panel->fullRowMaker = MakeFullRow;
    panel->compactRowMaker = MakeCompactRow;
    return panel;
}

inline game::lists::TargetGroupRow* MakeGroupRow(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "GroupRow");
    auto* row = object->AddComponent<game::lists::TargetGroupRow>();
    auto* label = object->AddComponent<game::lists::TargetGroupRowLabel>();
    label->nameText = Child(object, "Name")->AddComponent<eng::Text>();
    label->countText = Child(object, "Count")->AddComponent<eng::Text>();
    label->mark = Child(object, "Mark")->AddComponent<eng::Image>();
    row->label = label;
    return row;
}

// A group panel with its row container and row maker (rows not built).
inline game::lists::TargetGroupPanel* MakeGroupPanel(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "Groups");
    auto* panel = object->AddComponent<game::lists::TargetGroupPanel>();
    panel->container = Child(object, "Rows")->AddComponent<game::lists::RowContainer>();
    panel->container->root = panel->container->gameObject();
    panel->rowMaker = MakeGroupRow;
    return panel;
}

inline game::lists::EntryRowWidget* MakeEntryRow(eng::GameObject* parent) {
    eng::GameObject* object = Child(parent, "Row");
    auto* row = object->AddComponent<game::lists::EntryRowWidget>();
    row->nameText = Child(object, "Name")->AddComponent<eng::Text>();
    row->valueText = Child(object, "Value")->AddComponent<eng::Text>();
    row->cursorAnchor = Child(object, "Anchor");
    return row;
}

// The whole key-driven command menu (a component of class M) under the parent: status and group panels
// with rows for five members and four groups, the command window, the selector, the help strip, a guide
// item, the ability list and the item window. Not loaded.
template <class M = game::lists::BattleCommandMenu>
M* MakeCommandMenu(eng::GameObject* parent) {
    eng::GameObject* root = Child(parent, "CommandMenu");
    auto* menu = root->AddComponent<M>();
    menu->mainFrame = Child(root, "Frame");
    menu->statusPanel = MakeStatusPanel(root);
    menu->groupPanel = MakeGroupPanel(root);
    auto* window = Child(root, "Commands")->AddComponent<game::lists::BattleCommandWindow>();
    window->rowContainer = Child(window->gameObject(), "Rows")->AddComponent<game::lists::RowContainer>();
    window->rowContainer->root = window->rowContainer->gameObject();
    window->rowMaker = MakeCommandRow;
    menu->commandWindow = window;
    auto* selector = Child(root, "Selector")->AddComponent<game::lists::BattleTargetSelector>();
    selector->markerMaker = [](eng::GameObject* markerParent) {
        return Child(markerParent, "Marker")->AddComponent<game::lists::TargetMarker>();
    };
    selector->partyPanel = menu->statusPanel;
    selector->groupPanel = menu->groupPanel;
    menu->targetSelector = selector;
    auto* help = Child(root, "Help")->AddComponent<game::lists::CommandHelpPanel>();
    help->view = help->gameObject()->template AddComponent<game::lists::CommandHelpPanelView>();
    help->view->nameText = TextUnder(help->gameObject(), "Name");
    help->view->descriptionText = TextUnder(help->gameObject(), "Description");
    menu->descriptionPanel = help;
    menu->guideEntry = Child(root, "Guide")->AddComponent<game::KeyGuideEntry>();
    menu->abilityWindowMaker = [](eng::GameObject* listParent) {
        auto* list = Child(listParent, "Abilities")->AddComponent<game::lists::BattleEntryListWindow>();
        list->rowParent = Child(list->gameObject(), "Rows");
        list->rowMaker = MakeEntryRow;
        return list;
    };
    menu->slotWindowMaker = [](eng::GameObject* slotParent) {
        return Child(slotParent, "Slots")->AddComponent<game::lists::EquipSlotWindow>();
    };
    auto* items = Child(root, "Items")->AddComponent<game::lists::BattleItemWindow>();
    items->root = Child(items->gameObject(), "Root");
    items->rowMaker = [](eng::GameObject* rowParent) {
        eng::GameObject* row = Child(rowParent, "ItemRow");
        row->AddComponent<game::lists::BattleItemRow>();
        return row;
    };
    items->shortcutRowMaker = [](eng::GameObject* rowParent) {
        eng::GameObject* row = Child(rowParent, "Shortcut");
        row->AddComponent<game::lists::IconLabelRow>();
        return row;
    };
    menu->itemWindow = items;
    menu->partyRowCount = 5;
    menu->groupRowCount = 4;
    menu->commandRowCount = 6;
    return menu;
}

// Every character has its own lists: the list given; the categories asked are kept.
class OwnLists final : public game::EntryListRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool HasOwnList(std::int32_t) const override { return true; }
    std::optional<EntryList> GetOwnList(const game::MasterRecord* category) const override {
        asked.push_back(category != nullptr ? category->GetId() : 0);
        return list;
    }
    EntryList list;
    mutable std::vector<std::int32_t> asked;
};

}  // namespace battle_menu_test
