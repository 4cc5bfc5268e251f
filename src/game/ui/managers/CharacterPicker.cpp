/*
 * Runs the character picker as coroutines: Open wraps the actions and starts OpenRoutine, which
 * gets the view through EnsureViewRoutine, fills it with candidates and gives it callbacks that
 * end in OnConfirm or OnCancel. EnsureViewRoutine starts LoadViewRoutine separately and polls
 * view_ and loadEnded_, through which the load reports back. open_ gates Tick, so the view is
 * stepped only from the end of an opening to the end of a closing. Neither OnConfirm nor OnCancel
 * calls Close.
 */
#include "game/ui/managers/CharacterPicker.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/CharacterPickerRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/FormationEntry.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/ui/managers/MenuOverlayController.h"

namespace game {

void CharacterPicker::Tick() {
    if (open_)
        if (CharacterPickerView* shown = view())
            shown->Tick();
}

void CharacterPicker::Open(Action onConfirm, Action onCancel, std::int32_t count,
                           std::optional<RestrictionTable> table, bool flag) {
    // Calling an empty std::function throws std::bad_function_call, so the wrapper checks the
    // opener's action and does nothing when there is none.
    Action confirm = [action = std::move(onConfirm)] {
        if (action)
            action();
    };
    Action cancel = [action = std::move(onCancel)] {
        if (action)
            action();
    };
    StartCoroutine(OpenRoutine(std::move(confirm), std::move(cancel), count, std::move(table), flag));
}

eng::Routine CharacterPicker::OpenRoutine(Action confirm, Action cancel, std::int32_t count,
                                          std::optional<RestrictionTable> table, bool flag) {
    Callbacks callbacks{eng::Ref<CharacterPicker>(this), std::move(confirm), std::move(cancel)};
    if (!ready_)
        co_yield EnsureViewRoutine();
    co_yield MenuOverlayController::Instance()->TransitionRoutine(0);

    CharacterPickerView::Candidates shown =
        ServiceHub::Instance().GetSideHook<CharacterPickerRule>().FilterCandidates(CollectCandidates(flag));
    if (CharacterPickerView* picker = view())
        picker->Open(
            std::move(shown), count,
            [callbacks](const IdList& list0, const IdList& list1, const IdList& list2) {
                OnConfirm(callbacks, list0, list1, list2);
            },
            [callbacks] { OnCancel(callbacks); }, std::move(table), flag);

    co_yield MenuOverlayController::Instance()->TransitionRoutine(1);
    co_yield MenuOverlayController::Instance()->EnterBackdropRoutine(kBackdropName, 3);
    open_ = true;
    // The cancel runs after open_ is set, so an action that calls Close finds the picker already
    // open.
    if (view() == nullptr)
        OnCancel(callbacks);
}

CharacterPickerView::Candidates CharacterPicker::CollectCandidates(bool formationFilter) {
    const UserDataManager& userData = UserDataManager::Instance();
    CharacterPickerView::Candidates all = userData.GetCharacters(false);
    if (!formationFilter)
        return all;
    CharacterPickerView::Candidates candidates;
    // Guards against duplicates: a character seated in formations 0 and 2 matches twice in the
    // loop below but is added at the first match only.
    const auto isCandidate = [&candidates](std::int32_t id) {
        return std::any_of(candidates.begin(), candidates.end(),
                           [id](const auto& candidate) { return candidate->GetId() == id; });
    };
    // Characters form the outer loop, so the result keeps their stored order and not the order of
    // the seats.
    for (const auto& character : all)
        for (const std::int32_t formationId : PartyFacade::kFormationIds) {
            const UserDataManager::EntryList entries = userData.GetPartyEntriesOf(formationId);
            const bool seated = std::any_of(entries.begin(), entries.end(), [&character](const auto& entry) {
                return entry->GetIntB() == character->GetId();
            });
            if (seated && !isCandidate(character->GetId()))
                candidates.push_back(character);
        }
    return candidates;
}

void CharacterPicker::Close() {
    StartCoroutine(CloseRoutine());
}

eng::Routine CharacterPicker::CloseRoutine() {
    co_yield MenuOverlayController::Instance()->LeaveBackdropRoutine();
    co_yield MenuOverlayController::Instance()->TransitionRoutine(2);
    if (CharacterPickerView* picker = view())
        picker->Close();
    co_yield MenuOverlayController::Instance()->TransitionRoutine(3);
    // Cleared only after the last transition, so Tick goes on stepping the view while the closing
    // runs.
    open_ = false;
}

eng::Routine CharacterPicker::EnsureViewRoutine() {
    ready_ = false;
    // A value left over from an earlier failed load would end the wait below too early. ready_
    // stays false after a failure, so the next opening tries the load again.
    loadEnded_ = false;
    StartCoroutine(LoadViewRoutine());
    while (true) {
        // Tested before loadEnded_, because a successful load sets both and must still make the
        // picker ready.
        if (view_) {
            ready_ = true;
            co_return;
        }
        // A load that ended without the view has said why; the picker goes on without one.
        if (loadEnded_)
            co_return;
        co_yield nullptr;
    }
}

eng::Routine CharacterPicker::LoadViewRoutine() {
    if (!view_) {
        // Shared ownership keeps the flag alive for both this routine and the load that sets it
        // over several frames.
        auto loaded = std::make_shared<bool>(false);
        co_yield LoadViewPrefab(loaded);
        if (*loaded) {
            Adopt(CopyViewPrefab(parent ? parent.get() : gameObject()));
            if (!view_)
                eng::Debug::LogError(
                    fmt::format("{}: the prefab {}/{} has no CharacterPickerView; it opens without one",
                                TypeName(), kPrefabGroup, kPrefabKey));
        }
    }
    // Reached with or without a view; otherwise EnsureViewRoutine would poll for ever after a
    // failed load.
    loadEnded_ = true;
    co_yield nullptr;
}

eng::Routine CharacterPicker::LoadViewPrefab(std::shared_ptr<bool> loaded) {
    return LoadNamedPrefabOverFrames(TypeName(), kPrefabGroup, kPrefabKey, std::move(loaded));
}

eng::GameObject* CharacterPicker::CopyViewPrefab(eng::GameObject* under) {
    return CopyNamedPrefab(kPrefabGroup, kPrefabKey, under);
}

void CharacterPicker::Adopt(eng::GameObject* copy) {
    if (CharacterPickerView* made = view_.Take(copy)) {
        made->Setup();
        made->Close();
    }
}

void CharacterPicker::ApplyFormations(const IdList& list0, const IdList& list1, const IdList& list2) {
    // One index walks both this array and kFormationIds, so the ids must not outnumber the three
    // lists.
    const IdList* lists[] = {&list0, &list1, &list2};
    PartyFacade& party = PartyFacade::Instance();
    std::vector<std::int32_t>& leaders = FieldLocationState::Instance().location.setLeaderSlots;
    for (std::size_t k = 0; k < PartyFacade::kFormationIds.size(); ++k) {
        // The index in the list is the seat: {0, 12, 5} writes 0 to seat 0, 12 to seat 1 and 5 to
        // seat 2. Zeros are written too, while seats past the end of the list are not written.
        const IdList& ids = *lists[k];
        for (std::size_t i = 0; i < ids.size(); ++i)
            party.SetFormationEntry(PartyFacade::kFormationIds[k], static_cast<std::int32_t>(i), ids[i], 1);
        // In {0, 12, 5} the first id above 0 is at index 1, so the leader slot becomes 1. A list
        // with no such id gives 0, the same value as a leader in the first seat.
        const auto seated = std::find_if(ids.begin(), ids.end(), [](std::int32_t id) { return id > 0; });
        if (k < leaders.size())
            leaders[k] = seated == ids.end() ? 0 : static_cast<std::int32_t>(seated - ids.begin());
        // What the formation holds now, read back from the party data.
        std::vector<std::int32_t> held;
        // A missing entry is listed as 0, so the ids in the log stay in line with their seats.
        for (const auto& entry : UserDataManager::Instance().GetPartyEntriesOf(PartyFacade::kFormationIds[k]))
            held.push_back(entry != nullptr ? entry->GetCharacterId() : 0);
        Log::Instance().Write(LogLevel::General,
                              fmt::format("Character picker: formation {} holds {}",
                                          PartyFacade::kFormationIds[k], fmt::join(held, ", ")));
    }
}

void CharacterPicker::OnConfirm(const Callbacks& callbacks, const IdList& list0, const IdList& list1,
                                const IdList& list2) {
    ApplyFormations(list0, list1, list2);
    if (callbacks.confirm)
        callbacks.confirm();
}

// Serves both the view's cancel and an opening that ended without a view.
void CharacterPicker::OnCancel(const Callbacks& callbacks) {
    if (callbacks.cancel)
        callbacks.cancel();
}

}  // namespace game
