#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/battle/effects/ScreenAnchor.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordDictionary.h"
#include "game/field/actors/CameraManager.h"
#include "game/menu/lists/BattleMenuLayout.h"
#include "game/menu/lists/BattleMenuSupport.h"
#include "game/menu/lists/CommandRows.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/widgets/CursorFixture.h"
#include "support/UiObjects.h"

namespace battle_menu_test {

// A 1920 x 1080 screen and the camera manager's cameras: the battle camera showing 320 x 180 units around
// the origin, the UI camera the screen's pixels around (1000, 0); a unit at (80, 45) appears at (1480, 270).
inline void MakeBattleCameras() {
    eng::Screen::SetDisplay(1920, 1080, {});
    auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    for (int i = 0; i < 27; ++i)
        cameras->cameras.emplace_back(eng::GameObject::Create("Camera")->AddComponent<eng::Camera>());
    cameras->cameras[game::ScreenAnchor::kBattleCamera]->orthographicSize = 90.0f;
    cameras->cameras[game::ScreenAnchor::kUiCamera]->orthographicSize = 540.0f;
    cameras->cameras[game::ScreenAnchor::kUiCamera]->transform()->set_position({1000.0f, 0.0f, 0.0f});
}

// A child of the parent (a UI object).
using testing_support::Child;

// A command row as its prefab lays it out: the label's text and two anchors.
inline game::lists::CommandListRow* MakeCommandRow(eng::GameObject* parent) {
    return game::lists::BattleMenuLayout::MakeCommandRow(parent);
}

// A battle unit for the menus: a side, a slot (for foes the grid position), a member for party units, a
// master record for foes, and its own status (conditions, HP and MP).
class TestUnit : public game::BattleUnit {
public:
    TestUnit(std::int32_t side, std::int32_t slot, game::OwnedCharacter* member = nullptr)
        : BattleUnit(side, &status), member_(member) {
        SetSlotIndex(slot);
    }
    game::OwnedCharacter* GetCharacter() const override { return member_; }
    const game::MasterRecord* GetUnitRecord() const override { return record; }
    bool IsPartyUnit() const override { return member_ != nullptr; }

    game::BattleUnitStatus status;
    const game::MasterRecord* record = nullptr;

private:
    game::OwnedCharacter* member_ = nullptr;
};

// Records of class C made from (int column -> value) maps, kept for the test's life.
template <class C>
class Table {
public:
    void Add(const std::map<int, std::int32_t>& ints, const std::map<int, std::string>& texts = {}) {
        text_ += party_test::Line<C>(ints, texts) + "\n";
        records_ = game::MasterRecord::Parse<C>(text_);
    }
    std::vector<const game::MasterRecord*> All() const {
        std::vector<const game::MasterRecord*> list;
        if (records_)
            for (const C& record : *records_)
                list.push_back(&record);
        return list;
    }
    const C* Find(std::int32_t id) const { return records_ ? records_->Find(id) : nullptr; }

private:
    std::string text_ = "header\n";
    std::unique_ptr<game::RecordDictionary<C>> records_;
};

// Input, the sample's cursors, and the battle menu's rules reading the fixture's tables: battle rule 0,
// cursor memory off, every command kept and usable unless listed in `unusable`.
class BattleMenuFixture : public InputFixture {
protected:
    BattleMenuFixture() {
        cursor_test::LoadCursors(host);
        game::lists::BattleMenuRules& rules = game::lists::BattleMenuRules::Current();
        rules.commands = [this] { return commands.All(); };
        rules.abilities = [this] { return abilities.All(); };
        rules.command = [this](std::int32_t id) { return commands.Find(id); };
        rules.ability = [this](std::int32_t id) { return abilities.Find(id); };
        rules.condition = [this](std::int32_t id) { return conditions.Find(id); };
        rules.battleRule = [this] { return battleRule; };
        rules.cursorMemoryOn = [this] { return memoryOn; };
        rules.commandUsable = [this](const game::OwnedCharacter&, const game::MasterRecord* command,
                                     const auto&, const auto&) {
            return command != nullptr && !unusable.contains(command->GetId());
        };
    }

    // A command of the list category (int 3) linked to the ability (int 8).
    void AddCommand(std::int32_t id, std::int32_t category, std::int32_t ability = 0) {
        commands.Add({{0, id}, {3, category}, {8, ability}});
    }

    Table<game::CommandRecord> commands;
    Table<game::AbilityRecord> abilities;
    Table<game::ConditionRecord> conditions;
    std::int32_t battleRule = 0;
    bool memoryOn = false;
    std::set<std::int32_t> unusable;
};

}  // namespace battle_menu_test
