/*
 * Runs the owner's operations when a menu row is decided or clicked, playing a sound along the
 * way. The decision callbacks work on the owner and row list passed at construction through plain
 * pointers, so both must outlive them. DecideWithRules can refuse before the owner is changed, and
 * it reports a position to a result hook. The member predicates are small closures that carry what
 * they compare with.
 */
#include "game/ui/managers/MenuDecisionCallbacks.h"

#include "game/state/owned/OwnedCharacter.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/sound/SystemSoundIds.h"

namespace game {

namespace {
// The owner's states the callbacks set.
constexpr std::int32_t kDecidedView = 3;
constexpr std::int32_t kConfirmedState = 3;
constexpr std::int32_t kRefreshedState = 4;
constexpr std::int32_t kReturnState = 5;
constexpr std::int32_t kAppliedState = 3;
// Compared with the owner's Mode(), not set as a state: in this mode the acceptsMember hook is not
// asked.
constexpr std::int32_t kRuleFreeMode = 3;
}  // namespace

void DecisionCallbacks::Play(std::int32_t id) const {
    if (playSound)
        playSound(id);
    else if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void OwnedListClickCallback::operator()(std::int32_t entryIndex) const {
    // The index has to be stored first, because ApplyCursor places the cursor from it.
    owner_->SetCursorIndex(entryIndex);
    owner_->ApplyCursor();
    const std::int32_t sound = SystemSoundIds::Decide();
    if (playSound)
        playSound(sound);
    else if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(sound);
}

// An index outside the list, such as -1, matches no row and so clears every mark.
void IDecisionOwner::MarkRows(DecisionRows& rows, std::int32_t index, bool flag) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].marked = static_cast<std::int32_t>(i) == index ? flag : false;
}

void DecisionCallbacks::DecideAndMark(std::int32_t index) const {
    Play(SystemSoundIds::Decide());
    owner_->SetDecided();
    owner_->Decide(*rows_, index, owner_->Context());
    owner_->SetViewState(kDecidedView);
}

void DecisionCallbacks::DecideAndRefresh(std::int32_t index) const {
    Play(SystemSoundIds::Decide());
    owner_->Decide(*rows_, index, owner_->Context());
    // Passing false clears the decided row as well, and doing it before RefreshList lets the list
    // be refreshed from the cleared marks.
    owner_->MarkRows(*rows_, index, false);
    owner_->RefreshList(*rows_, index, true);
    owner_->SetState(kRefreshedState);
}

void DecisionCallbacks::DecideSelect(std::int32_t index) const {
    Play(SystemSoundIds::Decide());
    owner_->Select(*rows_, index);
}

void DecisionCallbacks::DecideOrReturn(std::int32_t index) const {
    Play(SystemSoundIds::Decide());
    // The state is set before Decide runs, unlike in DecideAndRefresh, so the owner's Decide
    // already finds state 3 or 5. It also receives Cursor() where the other callbacks pass
    // Context().
    if (index == owner_->CursorIndex()) {
        owner_->SetConfirmed();
        owner_->SetState(kConfirmedState);
    } else {
        owner_->SetState(kReturnState);
    }
    owner_->Decide(*rows_, index, owner_->Cursor());
}

void DecisionCallbacks::DecideAndApply(std::int32_t index) const {
    Play(SystemSoundIds::Decide());
    owner_->Apply(index);
    owner_->SetState(kAppliedState);
}

void DecisionCallbacks::DecideWithRules(std::int32_t index, const OwnedCharacter& character,
                                        const Rules& rules) const {
    if (owner_->Mode() != kRuleFreeMode && rules.acceptsMember &&
        !rules.acceptsMember(owner_->Mode(), character.GetSaveValue148())) {
        Play(SystemSoundIds::Refuse());
        return;
    }
    Play(SystemSoundIds::Decide());
    owner_->Decide(*rows_, index, owner_->Context());
    owner_->RefreshList(*rows_, index, true);
    // The row index is the fallback position, kept when the ordering hook is absent or false, or
    // when the character is not counted below.
    std::int32_t position = index;
    if (rules.ordersByList && rules.ordersByList() && rules.characters) {
        std::int32_t counted = 0;
        // Counts the entries that pass both tests ahead of the character. With A failing a test,
        // then B, a null entry and C, the position of C is 1. Entries are matched by address, so
        // an equal copy is not found, and a character that itself fails a test keeps the row
        // index.
        for (const OwnedCharacter* entry : rules.characters()) {
            if (entry == nullptr || (rules.firstTest && !rules.firstTest(*entry)) ||
                (rules.secondTest && !rules.secondTest(*entry)))
                continue;
            if (entry == &character) {
                position = counted;
                break;
            }
            ++counted;
        }
    }
    if (rules.onResult)
        rules.onResult(RuleResult{&character, position, 0});
}

std::function<bool(const OwnedCharacter&)> MemberPredicates::SameCharacterId(
    std::shared_ptr<const OwnedCharacter> captured) {
    // The closure shares ownership, so the captured character lives as long as the predicate.
    // Matching is by id, so a different object with the same id also passes.
    return [captured = std::move(captured)](const OwnedCharacter& entry) {
        return captured != nullptr && entry.GetId() == captured->GetId();
    };
}

std::function<bool(std::int32_t)> MemberPredicates::OwnerCharacterMatches(std::int32_t ownerCharacterId) {
    return [ownerCharacterId](std::int32_t secondInt) { return secondInt == ownerCharacterId; };
}

}  // namespace game
