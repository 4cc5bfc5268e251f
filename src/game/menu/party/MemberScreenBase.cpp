/*
 * Gives the member screens their stepping, member lookup, category lists and option lists. Members
 * can be ordered by party slot or, when the play mode says so, by formation roster index, and the
 * same integer means different things in the two orders. MemberAtKey, NextKey, PreviousKey,
 * MemberAt and FindAllowedMember ask the play mode on each call, while NextMember, PreviousMember
 * and GetPartyCharacter work on party slots. A position should therefore be read back with the
 * order that produced it. Master data and user data are reached through their singletons; the
 * screen itself keeps the position and the cursor memories.
 */
#include "game/menu/party/MemberScreenBase.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/data/hooks/CharacterListHook.h"
#include "game/data/hooks/MemberDisplayRule.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/items/RowListView.h"
#include "game/menu/lists/SortKindPopup.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CommandEffectRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/MenuOverlayController.h"

namespace game {

void MemberScreenBase::NextMember() {
    // Stored before the report, because ReportMemberChanged passes memberPosition itself to the
    // callback.
    memberPosition = UserDataManager::Instance().NextOccupiedSlot(memberPosition);
    ReportMemberChanged();
}

void MemberScreenBase::PreviousMember() {
    memberPosition = UserDataManager::Instance().PreviousOccupiedSlot(memberPosition);
    ReportMemberChanged();
}

std::shared_ptr<OwnedCharacter> MemberScreenBase::GetPartyCharacter(std::int32_t position) {
    return UserDataManager::Instance().GetPartyCharacterAt(position);
}

namespace {
// The category kind table: a category is shown when some row's int 1 is its kind.
using CategoryKindRecord = Table87Record;
// Three constants here share the value 7 but are unrelated: a column of the category record, a
// kind found in that column, and a category id.
constexpr int kCategoryKindColumn = 7;
constexpr std::int32_t kHiddenKind = 7;
constexpr std::int32_t kAliasCategory = 31;
constexpr std::int32_t kLearnedCategory = 7;
constexpr int kEffectColumn = 28;

// Without a play mode hook the answer is false, so the party slot order is the default.
bool UsesFormationRoster() {
    const PlayModeHook* mode = ServiceHub::Instance().Hook<PlayModeHook>();
    return mode != nullptr && mode->UsesFormationRoster();
}
}  // namespace

bool MemberScreenBase::UsesFormationOrder() {
    return UsesFormationRoster();
}

// An empty key gives null here, whereas MemberAt moves on to the next occupied position.
std::shared_ptr<OwnedCharacter> MemberScreenBase::MemberAtKey(std::int32_t key) {
    const UserDataManager& store = UserDataManager::Instance();
    return UsesFormationRoster() ? store.GetMemberAt(key) : store.GetPartyCharacterAt(key);
}

std::int32_t MemberScreenBase::NextKey(std::int32_t key) {
    const UserDataManager& store = UserDataManager::Instance();
    return UsesFormationRoster() ? store.NextMemberIndex(key) : store.NextOccupiedSlot(key);
}

std::int32_t MemberScreenBase::PreviousKey(std::int32_t key) {
    const UserDataManager& store = UserDataManager::Instance();
    return UsesFormationRoster() ? store.PreviousMemberIndex(key) : store.PreviousOccupiedSlot(key);
}

bool MemberScreenBase::OpensSlotLists(const OwnedCharacter& character) {
    return UserDataManager::Instance().IsInFormation(character.GetCharacterId()) &&
           ServiceHub::Instance().GetSideHook<MemberDisplayRule>().IsMarkShown(&character);
}

void MemberScreenBase::ResetMemberMarks() {
    if (items::RowListView* marks = memberMarks.get())
        marks->ResetRows();
}

std::shared_ptr<OwnedCharacter> MemberScreenBase::MemberAt(std::int32_t position) {
    const UserDataManager& store = UserDataManager::Instance();
    if (UsesFormationRoster()) {
        std::shared_ptr<OwnedCharacter> found = store.GetMemberAt(position);
        // The fallback looks one step ahead, so the result can still be null when that position
        // has no member either.
        return found != nullptr ? found : store.GetMemberAt(store.NextMemberIndex(position));
    }
    std::shared_ptr<OwnedCharacter> found = store.GetPartyCharacterAt(position);
    return found != nullptr ? found : store.GetPartyCharacterAt(store.NextOccupiedSlot(position));
}

bool MemberScreenBase::AllowsMember(std::int32_t ruleKind, const OwnedCharacter* character) {
    const MemberFilterHook* hook = ServiceHub::Instance().Hook<MemberFilterHook>();
    // Without a character the hook is asked about id 0, so the filter decides that case too.
    return hook == nullptr ||
           hook->AllowsAction(ruleKind, character != nullptr ? character->GetCharacterId() : 0);
}

std::optional<std::int32_t> MemberScreenBase::FindAllowedMember(bool forward, std::int32_t ruleKind) const {
    const UserDataManager& store = UserDataManager::Instance();
    const bool roster = UsesFormationRoster();
    // The order is read once above and used for the whole walk, so that the steps cannot mix
    // roster indices with slots.
    const auto step = [&](std::int32_t position) {
        if (roster)
            return forward ? store.NextMemberIndex(position) : store.PreviousMemberIndex(position);
        return forward ? store.NextOccupiedSlot(position) : store.PreviousOccupiedSlot(position);
    };
    // At most one full pass: with every other member refused, the walk ends back at the current member.
    const std::int32_t start = memberPosition;
    // The current member is not tested. With slots 0, 2 and 3 occupied, the start at 2 and the
    // member at 3 refused, a forward walk tries 3, wraps to 0 and returns 0 if that member is
    // allowed.
    for (std::int32_t position = step(start); position != start; position = step(position))
        if (AllowsMember(ruleKind, MemberAt(position).get()))
            return position;
    return std::nullopt;
}

std::vector<const MasterRecord*> MemberScreenBase::ShownCategories(const OwnedCharacter& character) {
    std::vector<const MasterRecord*> shown;
    // Without master data or its kind table, no kind counts as known and the result is empty.
    const RecordDictionary<CategoryKindRecord>* kinds =
        MasterData::HasInstance() ? MasterData::Instance()->GetAll<CategoryKindRecord>() : nullptr;
    for (const MasterRecord* category : character.LinkedRecords()) {
        if (category == nullptr || category->GetInt(kCategoryKindColumn) == kHiddenKind)
            continue;
        const std::int32_t kind = category->GetInt(kCategoryKindColumn);
        const bool known =
            kinds != nullptr && std::any_of(kinds->begin(), kinds->end(),
                                            [kind](const auto& row) { return row.GetInt(1) == kind; });
        if (!known)
            continue;
        // The swap comes after the kind test, so category 31 is judged by its own kind and not by
        // that of category 7. Master data needs no new check: a known kind means the table was
        // read from it.
        shown.push_back(category->GetId() == kAliasCategory
                            ? MasterData::Instance()->Get<CommandRecord>(kLearnedCategory)
                            : category);
    }
    return shown;
}

std::vector<std::int32_t> MemberScreenBase::OfferedOptionIds() {
    std::vector<std::int32_t> all;
    if (const auto* hook = ServiceHub::Instance().Hook<CharacterListHook>())
        all = hook->GetList();
    // A hook that returns an empty list is treated like no hook at all, so it cannot be used to
    // offer nothing while the party has options of its own.
    if (all.empty()) {
        const UserDataManager::IdList& present = UserDataManager::Instance().OptionSourceIds();
        all.assign(present.begin(), present.end());
    }
    return all;
}

const MasterRecord* MemberScreenBase::FindEntryEffect(const MasterRecord& entry) {
    // Master data must already exist, as this is not tested here.
    const MasterRecord* effect = MasterData::Instance()->Get<EffectSetRecord>(entry.GetInt(kEffectColumn));
    if (effect == nullptr)
        eng::Debug::LogWarningFormat("Entry {} names no effect record ({}); it is not used", entry.GetId(),
                                     entry.GetInt(kEffectColumn));
    return effect;
}

void MemberScreenBase::UseAtOnce(std::int32_t memberId, const MasterRecord& entry, const MasterRecord& effect,
                                 std::function<void(bool)> done) {
    // Read now and captured by value, so the payment callback does not depend on the effect
    // reference still being valid when it runs.
    const std::int32_t value = effect.GetInt(2);
    CommandEffectRules::PayAbilityCost(memberId, entry.GetId(), [value, done = std::move(done)](bool paid) {
        // The caller hears about both outcomes, and before the overlay does; a refused payment
        // stops after this call.
        if (done)
            done(paid);
        if (paid && MenuOverlayController::HasInstance() && MenuOverlayController::Instance())
            MenuOverlayController::Instance()->Notify(value, 0);
    });
}

void MemberScreenBase::ResetSortMenu() {
    if (SortKindPopup* popup = sortMenu.get())
        popup->ResetCursor();
}

void MemberScreenBase::SetSortMenuVisible(bool shown) {
    if (SortKindPopup* popup = sortMenu.get())
        popup->SetVisible(shown);
}

void MemberScreenBase::UpdateSortMenu() {
    if (SortKindPopup* popup = sortMenu.get())
        popup->Tick();
}

}  // namespace game
