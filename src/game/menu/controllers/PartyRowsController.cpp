/*
 * Keeps a panel's rows in step with the party formation and switches a detail panel together with
 * a shared cover. Initialize must run first, since it stores the rows and builds the state machine
 * that ResetState and EnterFirstState use. SetShown calls RefreshRows, which matches formation
 * entries to owned characters by id and hands each place to the derived class through FillRow.
 * LoadDetailPrefab supplies the panel that SetDetailShown and IsDetailActive work on; until it has
 * succeeded, both accept that there is none.
 */
#include "game/menu/controllers/PartyRowsController.h"

#include <utility>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "game/data/master/FormationEntry.h"
#include "game/menu/controllers/MemberRowController.h"
#include "game/menu/controllers/MenuPanelOwner.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/ui/managers/PrefabFactory.h"

namespace game {

namespace {
eng::GameObject* FactoryCover() {
    if (!PrefabFactory::HasInstance())
        return nullptr;
    PrefabFactory* factory = PrefabFactory::Instance().get();
    return factory != nullptr ? factory->CoverObject.get() : nullptr;
}
}  // namespace

void PartyRowsController::Initialize(MenuPanelOwner* panel, const RowList& rows) {
    rows_ = rows;
    // The rows are stored before state 0 is entered so that an OnEnterState0 override can read
    // them; panel_ is set only afterwards. Clearing the request last drops any request made during
    // the change.
    SetupStates();
    states()->ChangeState(0);
    panel_ = panel;
    requestedState = 0;
}

void PartyRowsController::SetupStates() {
    StateMachine<std::int32_t>& machine = CreateStates();
    machine.AddState(0, [this] { OnEnterState0(); });
    machine.AddState(
        1, [this] { OnEnterState1(); }, [this] { OnUpdateState1(); });
    machine.AddState(
        2, [this] { OnEnterState2(); }, [this] { OnUpdateState2(); });
}

void PartyRowsController::ResetState() {
    // Cleared before the change, so unlike in Initialize a request made while state 0 is entered
    // survives.
    requestedState = 0;
    states()->ChangeState(0);
}

void PartyRowsController::EnterFirstState() {
    states()->ChangeState(0);
}

void PartyRowsController::RefreshRows() {
    // Nothing in this method shows the rows again, so a FillRow override has to activate those it
    // uses. With 6 rows and 4 entries, rows 4 and 5 stay hidden.
    for (const eng::Ref<eng::MonoBehaviour>& row : rows_)
        if (row != nullptr)
            row->gameObject()->SetActive(false);
    const UserDataManager& data = UserDataManager::Instance();
    const UserDataManager::EntryList formation = data.GetPartyEntries();
    const std::vector<std::shared_ptr<OwnedCharacter>> characters = data.GetCharacters(false);
    for (std::size_t i = 0; i < formation.size(); ++i) {
        const std::int32_t id = formation[i] != nullptr ? formation[i]->GetIntB() : 0;
        std::shared_ptr<OwnedCharacter> character;
        // Id 0 marks an empty place and never matches, so FillRow then gets a null character.
        for (const std::shared_ptr<OwnedCharacter>& candidate : characters)
            if (id != 0 && candidate != nullptr && candidate->GetId() == id) {
                character = candidate;
                break;
            }
        // With 4 rows and 6 entries, places 4 and 5 still reach FillRow, each with a null row.
        eng::MonoBehaviour* row = i < rows_.size() ? rows_[i].get() : nullptr;
        const auto position = static_cast<std::int32_t>(i);
        FillRow(row, character, position, formation[i] != nullptr ? formation[i]->GetIntA() : 0);
        std::int32_t selected = FieldLocationState::Instance().location.leaderSlot;
        if (selected < 0)
            selected = data.NextOccupiedSlot(selected);
        // Set to true or false on each row, so a former leader loses the mark when the leader
        // changes.
        if (row != nullptr)
            SelectRow(*row, selected == position);
    }
    if (!rows_.empty() && rows_.size() == formation.size() && rows_.back() != nullptr)
        MarkFinalRow(*rows_.back(), false);
}

void PartyRowsController::SetShown(bool shown) {
    if (!shown) {
        transform()->set_localPosition({kHiddenOffset, kHiddenOffset, 0.0f});
        return;
    }
    // Refreshing comes before the move to the origin, so the panel does not arrive with its old
    // contents.
    RefreshRows();
    if (panel_ != nullptr)
        panel_->SetThirdPartVisible(false);
    transform()->set_localPosition({0.0f, 0.0f, 0.0f});
}

void PartyRowsController::LoadDetailPrefab(eng::Transform* parent) {
    const std::string group = DetailPrefabGroup();
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(group, DetailPrefabKey());
    const eng::GameObject* prefab = AssetLoader::HasInstance() && !name.empty()
                                        ? AssetLoader::Instance()->GetByName<eng::GameObject>(group, name)
                                        : nullptr;
    if (prefab == nullptr)
        return;
    eng::GameObject* instance = eng::PrefabCatalog::Instantiate(prefab, parent);
    eng::MonoBehaviour* detail = TakeDetailPanel(instance);
    if (detail == nullptr)
        return;
    // Kept before the set-up so that a SetupDetailPanel override can already use detailPanel().
    // The panel is switched off only after the set-up.
    detailPanel_ = eng::Ref<eng::MonoBehaviour>(detail);
    SetupDetailPanel(*detail);
    detail->gameObject()->SetActive(false);
    if (eng::GameObject* cover = FactoryCover())
        cover->SetActive(false);
}

void PartyRowsController::SetDetailShown(bool shown) {
    if (eng::MonoBehaviour* detail = detailPanel_.get())
        detail->gameObject()->SetActive(shown);
    if (eng::GameObject* cover = FactoryCover())
        cover->SetActive(shown);
}

bool PartyRowsController::IsDetailActive() const {
    const eng::MonoBehaviour* detail = detailPanel_.get();
    return detail != nullptr && detail->isActiveAndEnabled();
}

bool PartyRowsController::RaiseSecondEvent() {
    // The argument is an empty std::any, so a handler must test it first: casting it to a value
    // throws std::bad_any_cast.
    secondEvent_.Invoke(std::any());
    return false;
}

void PartyRowsController::SelectRow(eng::MonoBehaviour& row, bool selected) {
    if (auto* member = dynamic_cast<MemberRowController*>(&row))
        member->SetSelectedA(selected);
}

void PartyRowsController::MarkFinalRow(eng::MonoBehaviour& row, bool final) {
    if (auto* member = dynamic_cast<MemberRowController*>(&row))
        member->SetFinalRow(final);
}

}  // namespace game
