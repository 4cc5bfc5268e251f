// One frame of the key-driven battle menu's target selector in its one-enemy state over nine foes and five
// party members, with every marker, cursor and panel row built: the candidate filters, the cursor's grid
// re-synchronisation, the key repeat and the group panel's marks run each frame.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/lists/BattleTargetSelector.h"
#include "game/menu/lists/CommandRows.h"
#include "game/menu/lists/PartyStatusPanel.h"
#include "game/menu/lists/PartyStatusRows.h"
#include "game/menu/lists/TargetGroupPanel.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::lists::BattleTargetSelector;

// Returns the file's bytes unchanged, or an empty string if it cannot be opened, as no error is
// raised here.
std::string ReadSample(const std::string& file) {
    std::ifstream in(std::string(KESTREL_SOURCE_DIR) + "/data/sample/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes a UI object under the parent, keeping its local placement (the false argument). With a
// null parent the object stays at the top level.
eng::GameObject* Child(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    if (parent != nullptr)
        object->transform()->SetParent(parent->transform(), false);
    return object;
}

// A unit that holds its own status, so a test side can be built without master data. The character
// is borrowed: it must outlive the unit, and it is null for the foes.
class Unit : public game::BattleUnit {
public:
    // Bases are constructed before members, so the base receives the address of a status that does
    // not exist yet. Its constructor may keep that pointer but must not read through it.
    Unit(std::int32_t side, std::int32_t slot, game::OwnedCharacter* member)
        : BattleUnit(side, &status), member_(member) {
        SetSlotIndex(slot);
    }
    game::OwnedCharacter* GetCharacter() const override { return member_; }
    game::BattleUnitStatus status;

private:
    game::OwnedCharacter* member_;
};

// The setup goes from the tables to the loaded cursor, then the selector with its panels, then the
// units. Only the Tick calls in the loop at the end are timed.
void BM_TargetSelectorOneEnemyFrame(benchmark::State& state) {
    eng::EngineHost host;
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(ReadSample("registry.json")));
    game::NameMapTable::SetInstance(game::NameMapTable::FromJson(ReadSample("ui/name_map.json")));
    // The builder is registered before the load below asks for MenuCursor of ui_system, the last
    // two parts of this path. It fills in the cursor's three references by hand: the graphic sits
    // on a child, the constraint and the animator on the root.
    eng::PrefabCatalog::Register("ui/prefabs/ui_system/MenuCursor", [](eng::GameObject* root) {
        auto* cursor = root->AddComponent<game::MenuCursor>();
        cursor->graphic = Child(root, "Graphic")->AddComponent<eng::Image>();
        cursor->constraint = root->AddComponent<eng::PositionConstraint>();
        cursor->animator = root->AddComponent<eng::Animator>();
    });
    auto* loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
    loader->TryLoadByName<eng::GameObject>("ui_system", "MenuCursor", false);
    // The load is seen through here, before the selector is created, so no loading falls into the
    // timed loop.
    host.RunUntil([&] { return loader->IsLoadedByName("ui_system", "MenuCursor"); }, 10);

    eng::GameObject* root = eng::GameObject::CreateUI("Menu");
    auto* selector = Child(root, "Selector")->AddComponent<BattleTargetSelector>();
    // This maker and the row makers below share one shape: each takes a parent, builds a child
    // under it and returns the component on that child. All are set before Initialize starts.
    selector->markerMaker = [](eng::GameObject* parent) {
        return Child(parent, "Marker")->AddComponent<game::lists::TargetMarker>();
    };
    eng::GameObject* panelObject = Child(root, "Party");
    auto* panel = panelObject->AddComponent<game::lists::PartyStatusPanel>();
    auto* panelView = panelObject->AddComponent<game::lists::PartyStatusPanelView>();
    panelView->firstContainer = Child(panelObject, "Full");
    panelView->secondContainer = Child(panelObject, "Compact");
    panel->view = panelView;
    panel->fullRowMaker = [](eng::GameObject* parent) {
        eng::GameObject* object = Child(parent, "Row");
        auto* row = object->AddComponent<game::lists::PartyStatusRow>();
        auto* view = object->AddComponent<game::lists::PartyStatusRowView>();
        view->nameText = Child(object, "Name")->AddComponent<eng::Text>();
        view->marker = Child(object, "Marker")->AddComponent<eng::Image>();
        row->view = view;
        return row;
    };
    // Unlike the full row, the compact row gets a view with nothing assigned to it.
    panel->compactRowMaker = [](eng::GameObject* parent) {
        eng::GameObject* object = Child(parent, "Compact");
        auto* row = object->AddComponent<game::lists::CompactStatusRow>();
        row->view = object->AddComponent<game::lists::CompactStatusRowView>();
        return row;
    };
    eng::GameObject* groupObject = Child(root, "Groups");
    auto* groups = groupObject->AddComponent<game::lists::TargetGroupPanel>();
    groups->container = Child(groupObject, "Rows")->AddComponent<game::lists::RowContainer>();
    groups->container->root = groups->container->gameObject();
    groups->rowMaker = [](eng::GameObject* parent) {
        eng::GameObject* object = Child(parent, "Group");
        auto* row = object->AddComponent<game::lists::TargetGroupRow>();
        auto* label = object->AddComponent<game::lists::TargetGroupRowLabel>();
        label->mark = Child(object, "Mark")->AddComponent<eng::Image>();
        row->label = label;
        return row;
    };
    // Both panels are linked before the Initialize coroutine is started, so it finds them in place
    // from its first step.
    selector->partyPanel = panel;
    selector->groupPanel = groups;
    // The 5 and 9 match the party and foe loops below. Change them together.
    const eng::Coroutine load = selector->StartCoroutine(selector->Initialize(5, 9));
    host.RunUntil([&] { return load.IsFinished(); }, 60);

    // These two vectors own the objects, while the party and foes lists hold plain pointers.
    // Growing a vector moves the unique pointers but not what they point to, so addresses taken
    // inside the loops stay good. Units are declared after members and so are destroyed first,
    // while their characters still exist.
    std::vector<std::unique_ptr<game::OwnedCharacter>> members;
    std::vector<std::unique_ptr<Unit>> units;
    BattleTargetSelector::UnitList party;
    BattleTargetSelector::UnitList foes;
    for (std::int32_t i = 0; i < 5; ++i) {
        members.push_back(std::make_unique<game::OwnedCharacter>());
        // Ids start at 1 while slots start at 0, so the member in slot 4 has id 5.
        members.back()->SetId(i + 1);
        units.push_back(std::make_unique<Unit>(0, i, members.back().get()));
        party.push_back(units.back().get());
    }
    // The foes' slots start again at 0, so a slot number alone does not identify a unit; the side
    // (0 party, 1 foes) is needed as well.
    for (std::int32_t i = 0; i < 9; ++i) {
        units.push_back(std::make_unique<Unit>(1, i, nullptr));
        foes.push_back(units.back().get());
    }
    // The units are handed over before the mode is chosen. The party list is never empty here,
    // which party.front() relies on.
    selector->RefreshUnits(party, foes, foes);
    selector->SetUnits(party.front(), party, foes, 0);
    selector->ChooseMode(3, 3);
    // One untimed call takes the work of the first tick after the mode change, so the loop
    // measures repeated frames.
    selector->Tick();
    // The host runs no frames in this loop, so the figure is the selector's alone.
    for (auto _ : state)
        selector->Tick();
    // Reports the state the selector ended in, so a run that measured a different state shows it
    // in the output.
    state.counters["state"] = selector->CurrentState();
}
BENCHMARK(BM_TargetSelectorOneEnemyFrame);

}  // namespace
