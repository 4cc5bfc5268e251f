#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/battle/windows/TargetNameSlotView.h"
#include "game/battle/windows/UnitButton.h"
#include "game/battle/windows/UnitMarker.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordDictionary.h"
#include "game/state/party/PartyTestSupport.h"

namespace target_test {

// The target window makes plain unit buttons and markers, as the command window's assembly has it.
inline void GiveWidgetFactories(game::BattleTargetWindow& window) {
    const auto child = [](eng::GameObject* parent, const char* name) {
        eng::GameObject* object = eng::GameObject::CreateUI(name);
        object->transform()->SetParent(parent->transform(), false);
        return object;
    };
    window.unitButtonFactory = [child](eng::GameObject* parent) {
        return game::UnitButton::Build(child(parent, "UnitButton"));
    };
    window.unitMarkerFactory = [child](eng::GameObject* parent) {
        return game::UnitMarker::Build(child(parent, "UnitMarker"));
    };
    window.nameSlotFactory = [child](eng::GameObject* parent) {
        return game::TargetNameSlotView::Build(child(parent, "NameSlot"));
    };
}

// Records the battle windows read, made from (int column -> value) maps; each one kept for the test's life.
class Records {
public:
    // A target record (an ability row): target kind int 18, side code int 7, ability kind int 4.
    const game::MasterRecord* Target(std::int32_t kind, std::int32_t side, std::int32_t abilityKind = 0) {
        const std::int32_t id = 1000 + kind * 10 + side + abilityKind * 1000;
        const game::MasterRecord* made =
            Keep<game::AbilityRecord>({{0, id}, {4, abilityKind}, {7, side}, {18, kind}});
        targets_[id] = made;
        return made;
    }
    // A target record made earlier, by id; null when none.
    const game::MasterRecord* Find(std::int32_t id) const {
        const auto found = targets_.find(id);
        return found != targets_.end() ? found->second : nullptr;
    }
    // A command row: its kind (int 4), list style (int 5), picks (int 6) and linked record (int 8).
    const game::MasterRecord* Command(std::int32_t id, std::int32_t kind, std::int32_t style,
                                      std::int32_t picks, std::int32_t linked) {
        return Keep<game::CommandRecord>({{0, id}, {4, kind}, {5, style}, {6, picks}, {8, linked}});
    }
    // An entry naming its linked record (int 8), keyed by its id.
    const game::MasterRecord* Entry(std::int32_t id, std::int32_t linked) {
        return Keep<game::CommandRecord>({{0, id}, {8, linked}});
    }
    // A condition that makes its holder untargetable (int 6 = 3).
    const game::ConditionRecord* Untargetable() {
        return static_cast<const game::ConditionRecord*>(
            Keep<game::ConditionRecord>({{0, 900}, {1, 900}, {6, 3}}));
    }
    template <class C>
    const game::MasterRecord* Keep(const std::map<int, std::int32_t>& ints) {
        auto table = game::MasterRecord::Parse<C>("header\n" + party_test::Line<C>(ints) + "\n");
        const game::MasterRecord* record = &*table->begin();
        kept_.push_back(std::shared_ptr<void>(
            table.release(), [](void* p) { delete static_cast<game::RecordDictionary<C>*>(p); }));
        return record;
    }

private:
    std::vector<std::shared_ptr<void>> kept_;
    std::map<std::int32_t, const game::MasterRecord*> targets_;
};

}  // namespace target_test
