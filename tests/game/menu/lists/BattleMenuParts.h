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
#include "game/menu/lists/BattleMenuLayout.h"
#include "game/menu/lists/BattleTargetSelector.h"
#include "game/menu/lists/CommandHelpPanel.h"
#include "game/menu/lists/CommandRows.h"
#include "game/menu/lists/EquipSlotWindow.h"
#include "game/menu/lists/ItemRows.h"
#include "game/menu/lists/PartyStatusPanel.h"
#include "game/menu/lists/PartyStatusRows.h"
#include "game/menu/lists/TargetGroupPanel.h"
#include "game/ui/widgets/GaugeView.h"
#include "game/ui/widgets/KeyGuideEntry.h"

// The battle menu's parts laid out as their prefabs lay them out, for the tests that need real windows.
namespace battle_menu_test {

using Layout = game::lists::BattleMenuLayout;

inline eng::Text* TextUnder(eng::GameObject* parent, const char* name) {
    return Layout::TextUnder(parent, name);
}
inline game::lists::PartyStatusRow* MakeFullRow(eng::GameObject* parent) {
    return Layout::MakeFullRow(parent);
}
inline game::lists::CompactStatusRow* MakeCompactRow(eng::GameObject* parent) {
    return Layout::MakeCompactRow(parent);
}
inline game::lists::PartyStatusPanel* MakeStatusPanel(eng::GameObject* parent) {
    return Layout::MakeStatusPanel(parent);
}
inline game::lists::TargetGroupRow* MakeGroupRow(eng::GameObject* parent) {
    return Layout::MakeGroupRow(parent);
}
inline game::lists::TargetGroupPanel* MakeGroupPanel(eng::GameObject* parent) {
    return Layout::MakeGroupPanel(parent);
}
inline game::lists::EntryRowWidget* MakeEntryRow(eng::GameObject* parent) {
    return Layout::MakeEntryRow(parent);
}

// The whole key-driven command menu (a component of class M) under the parent, laid out as the sample's
// prefab lays it out. Not loaded.
template <class M = game::lists::BattleCommandMenu>
M* MakeCommandMenu(eng::GameObject* parent) {
    auto* menu = Child(parent, "CommandMenu")->AddComponent<M>();
    Layout::FillCommandMenu(*menu);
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
