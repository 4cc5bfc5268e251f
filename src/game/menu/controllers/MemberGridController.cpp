/*
 * Backs a screen that gives a formation member a job picked from a staggered grid. GetGridRecords
 * builds the ordered list anew on each call; FillCells takes the cell contents from it and
 * SetupGridCells its size, while the derived screen does the drawing through virtual hooks. The
 * selected member is looked up from memberIndex when asked for, so changing the index is all a
 * member switch needs. Initialize has to run before the states are used.
 */
#include "game/menu/controllers/MemberGridController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/CharacterRulesHook.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/ProgressEntry.h"
#include "game/menu/controllers/EquipScreenControllerAlt.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterJobs.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/VerticalListScroller.h"

namespace game {

namespace {
constexpr std::int32_t kGridRuleCurve = 101;

// The enabled cells and the row-count index for a number of records: one to four rows of the staggered grid.
std::pair<std::int32_t, std::int32_t> CellLimit(std::size_t records) {
    // The limits are running totals of rows of 5, 6, 5 and 6 cells. Seven records spill into the
    // second row, so 11 cells are enabled with index 1; an empty list still gets the first row.
    if (records <= 5)
        return {5, 0};
    if (records < 12)
        return {11, 1};
    if (records < 17)
        return {16, 2};
    return {22, 3};
}
}  // namespace

void MemberGridController::Initialize() {
    SetupStates();
    // Set before ChangeState, so a value that OnEnterState0 writes during that call is kept.
    requestedState = 0;
    states()->ChangeState(0);
}

void MemberGridController::SetupStates() {
    StateMachine<std::int32_t>& machine = CreateStates();
    // The lambdas reach the virtual hooks through this, so the derived screen's overrides run.
    // State 0 has no update hook.
    machine.AddState(0, [this] { OnEnterState0(); });
    machine.AddState(
        1, [this] { OnEnterState1(); }, [this] { OnUpdateState1(); });
    machine.AddState(
        2, [this] { OnEnterState2(); }, [this] { OnUpdateState2(); });
    machine.AddState(
        3, [this] { OnEnterState3(); }, [this] { OnUpdateState3(); });
}

std::shared_ptr<OwnedCharacter> MemberGridController::GetSelectedCharacter() const {
    return UserDataManager::Instance().GetPartyCharacterAt(memberIndex);
}

void MemberGridController::NextMember() {
    // The index is stored before the callback runs, so GetSelectedCharacter already answers for
    // the new member inside it. The callback also runs when the index comes back unchanged.
    memberIndex = EquipEntryRules::NextMember(memberIndex);
    if (onMemberChanged)
        onMemberChanged(memberIndex);
}

void MemberGridController::PreviousMember() {
    memberIndex = EquipEntryRules::PreviousMember(memberIndex);
    if (onMemberChanged)
        onMemberChanged(memberIndex);
}

MemberGridController::RecordList MemberGridController::FillCells(std::int32_t value, std::int32_t count) {
    RecordList records = GetGridRecords();
    // A null record is drawn like a cell past the end, with id 0. Records beyond count are not
    // drawn but are still in the returned list.
    for (std::int32_t i = 0; i < count; ++i) {
        const MasterRecord* record = static_cast<std::size_t>(i) < records.size() ? records[i] : nullptr;
        SetCell(value, i, record != nullptr ? record->GetId() : 0);
    }
    return records;
}

MemberGridController::RecordList MemberGridController::GetGridRecords() {
    RecordList records = UserDataManager::Instance().GetKnownJobs();
    const CharacterRulesHook* hook = EquipEntryRules::Hook();
    const std::vector<std::int32_t> order = hook != nullptr ? hook->OrderIds() : std::vector<std::int32_t>{};
    const auto place = [&order](const MasterRecord* record) {
        const auto found = std::find(order.begin(), order.end(), record != nullptr ? record->GetId() : 0);
        return found != order.end() ? static_cast<std::int64_t>(found - order.begin()) : -1;
    };
    // With the order 30, 10 and the stored records 10, 20, 30, the places are 1, -1 and 0, which
    // gives 20, 30, 10. Without a hook every place is -1, and the stable sort leaves the stored
    // order alone.
    std::stable_sort(records.begin(), records.end(),
                     [&place](const MasterRecord* a, const MasterRecord* b) { return place(a) < place(b); });
    return records;
}

void MemberGridController::SetupGridCells(std::int32_t count) {
    const auto [limit, rowCountIndex] = CellLimit(GetGridRecords().size());
    // Cells from the limit up to count are switched off explicitly, so a grid set up earlier for
    // more records shrinks correctly.
    for (std::int32_t i = 0; i < count; ++i)
        EnableCell(i, i < limit);
    SetGridRowCount(rowCountIndex);
}

void MemberGridController::AssignRecord(const OwnedCharacter& character, std::int32_t recordId) {
    CharacterJobs::ChangeJob(character.GetId(), recordId);
    CharacterJobs::SetCurrentJob(character.GetId(), recordId);
}

bool MemberGridController::IsBlockedByRule(const OwnedCharacter* character, std::int32_t id) {
    if (character == nullptr || id == -1)
        return false;
    // A member without a progress entry for the id is judged with the value 0; otherwise the first
    // matching entry decides.
    std::int32_t value = 0;
    for (const auto& entry : character->ProgressEntries())
        if (entry != nullptr && entry->GetIntA() == id) {
            value = entry->GetIntC();
            break;
        }
    return GameRules::ResolveValueB(id, value, kGridRuleCurve) == 0;
}

void MemberGridController::KeepRowVisible(VerticalListScroller* listView, eng::GameObject* rowObject,
                                          std::int32_t side) {
    if (rowObject == nullptr)
        return;
    // Passing 1 or 2 skips the view test and scrolls regardless. If the side is neither 1 nor 2
    // after this step, the list stays where it is.
    if (side == 0 && listView != nullptr)
        side = listView->GetOutOfViewSide(rowObject);
    if (listView == nullptr)
        return;
    if (side == 1)
        listView->ScrollToRow(rowObject, false);
    else if (side == 2)
        listView->ScrollToRow(rowObject, true);
}

void MemberGridController::SetSprite(eng::Image* image, std::int32_t group, std::int32_t id) {
    const std::string name = AssetPathTable::GetName(group, id);
    const std::string registryGroup = PrefabFactory::kAssetGroup;
    // The order of the tests matters: the loader instance is dereferenced below only after
    // HasInstance, and the registry is searched only once it has a store. A name that fails any
    // test hands SetSpriteSafe a null sprite instead of asking the loader.
    const bool known = !name.empty() && AssetLoader::HasInstance() && ObjectRegistry::Instance().HasStore() &&
                       ObjectRegistry::Instance().Contains(registryGroup, name);
    UiExtensions::SetSpriteSafe(
        image, known ? AssetLoader::Instance()->GetByName<eng::Sprite>(registryGroup, name) : nullptr);
}

void MemberGridController::CreateCursor(eng::GameObject* parent) {
    // Without a parent, the cursor held so far is kept.
    if (parent != nullptr)
        cursor_ = eng::Ref<MenuCursor>(MenuCursor::Create(parent, false));
}

void MemberGridController::SetEntryIconsAndMarks(std::int32_t itemId, const Images& images,
                                                 eng::GameObject* markA, eng::GameObject* markB) {
    // Shares the equipment screens' rule for the marks, so a change there shows in this grid too.
    EquipScreenControllerAlt::SetEntryIconsAndMarks(itemId, images, markA, markB);
}

}  // namespace game
