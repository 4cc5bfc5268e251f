#pragma once

// Small looks into the running game that several play tests share: frames stepped beside the playthrough
// until a test holds, a unit's row on the battle menu's status panel, and the keys bound to decide on the
// keyboard.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "game/app/Playthrough.h"
#include "game/battle/core/BattleManager.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleMenuRoot.h"
#include "game/menu/lists/PartyStatusPanel.h"
#include "game/menu/lists/PartyStatusRows.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace play_probe {

// Frames, each followed by the playthrough's look at it, until the test holds (at most `frames`).
inline bool RunUntil(eng::EngineHost& host, game::Playthrough& playthrough, const std::function<bool()>& test,
                     int frames) {
    for (int i = 0; i < frames; ++i) {
        if (test())
            return true;
        host.RunFrames(1);
        playthrough.AfterFrame(host);
    }
    return test();
}

// The battle menu's row bound to the unit, on the status panel of the command window host's menu.
inline game::lists::PartyStatusRow* StatusRowOf(const game::BattleUnit* unit) {
    if (!game::MenuWindowHost::HasInstance())
        return nullptr;
    auto* root =
        dynamic_cast<game::lists::BattleMenuRoot*>(game::MenuWindowHost::Instance()->GetController());
    game::lists::BattleCommandMenu* menu = root != nullptr ? root->commandMenu() : nullptr;
    game::lists::PartyStatusPanel* panel = menu != nullptr ? menu->statusPanel.get() : nullptr;
    if (panel != nullptr)
        for (const auto& row : panel->rows())
            if (row && row->Data() == unit)
                return row.get();
    return nullptr;
}

// How many of the item the party holds, over every stack of it.
inline std::int32_t OwnedItemCount(std::int32_t itemId) {
    std::int32_t count = 0;
    for (const auto& item : game::UserDataManager::Instance().GetItemsA())
        if (item != nullptr && item->GetItemId() == itemId)
            count += item->GetCount();
    return count;
}

// The battle's party unit of the member with that name; null when none.
inline game::BattleUnit* PartyUnitNamed(const std::string& name) {
    for (game::BattleUnit* unit : game::BattleManager::Instance().GetPartyUnits())
        if (unit != nullptr && unit->GetCharacter() != nullptr && unit->GetCharacter()->GetName() == name)
            return unit;
    return nullptr;
}

// The keys bound to decide on the keyboard.
inline std::vector<int> KeyboardDecideKeys() {
    std::vector<int> keys;
    game::KeyTable& table = game::ConfigManager::Instance().KeyBindings();
    const auto found = table.find(game::InputAction::Decide.id());
    if (found != table.end() && found->second)
        for (const game::InputBinding& binding : *found->second)
            keys.push_back(binding.keyCode);
    return keys;
}

}  // namespace play_probe
