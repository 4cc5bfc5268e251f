/*
 * Runs the page's four states and carries out option changes on stored characters. A key written
 * to pendingState waits for the end of Tick, while SetState switches at once and keeps both keys
 * equal, so the next Tick does not switch again. Init has to run first, since it adds the states.
 * The change methods write by character id and then look the character up again, judging the
 * result by what is stored and not by the object passed in.
 */
#include "game/menu/party/StatefulListController.h"

#include <algorithm>

#include "game/data/hooks/RecordValueRule.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/SharedPredicate.h"
#include "game/state/party/CharacterJobs.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/CharacterRoster.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/text/MarkupText.h"

namespace game {

void StatefulListController::Init() {
    // The states are added once; a later Init only goes back to state 0.
    if (!built_) {
        states_.AddState(0, [this] { EnterClosed(); });
        states_.AddState(
            1, [this] { EnterFirst(); }, [this] { UpdateFirst(); });
        states_.AddState(
            2, [this] { EnterSecond(); }, [this] { UpdateSecond(); });
        states_.AddState(
            3, [this] { EnterThird(); }, [this] { UpdateThird(); });
        built_ = true;
    }
    states_.ChangeState(0);
    // Set after the change, so a request left over from before Init cannot move the page out of
    // state 0.
    pendingState = 0;
}

void StatefulListController::SetState(std::int32_t key) {
    // Written before the change, so a different key requested by the enter handler is kept and
    // applied by the next Tick.
    pendingState = key;
    states_.ChangeState(key);
}

namespace {

constexpr std::int32_t kLearnedCommand = 7;
constexpr std::int32_t kAliasCommand = 31;

bool HasCommand(const OwnedCharacter& character, std::int32_t id) {
    const auto& commands = character.LinkedRecords();
    return std::any_of(commands.begin(), commands.end(), [id](const MasterRecord* command) {
        return command != nullptr && command->GetId() == id;
    });
}

// An entry of ability kind 1 or 2 whose count reached the learn limit.
bool HasCompleteBasicEntry(const OwnedCharacter& character) {
    const std::int32_t limit = RecordValueRule::GetMinimumValue();
    const auto& pairs = character.Pairs();
    return std::any_of(pairs.begin(), pairs.end(), [limit](const auto& pair) {
        if (pair == nullptr || pair->GetFirst() == nullptr)
            return false;
        const std::int32_t kind = pair->GetFirst()->GetInt(4);
        return (kind == 1 || kind == 2) && pair->GetValue() == limit;
    });
}

}  // namespace

void StatefulListController::ApplyKindToCharacter(const OwnedCharacter& character) const {
    const std::int32_t id = character.GetId();
    CharacterJobs::SetSpecialItem(id, kindHolder.id);
    // Looked up after the write, because the stored option is what shows here whether it was
    // accepted. Having either command 7 or 31 is enough to gain nothing more.
    const OwnedCharacter* stored = CharacterLookup::Find(id);
    // A refused option (an error line already) brings no command either.
    if (stored == nullptr || stored->GetSavedIntB() != kindHolder.id ||
        HasCommand(*stored, kLearnedCommand) || HasCommand(*stored, kAliasCommand))
        return;
    // Adding the command tells the command-change hook, which refreshes what the commands give.
    CharacterRoster::AddCommand(id, kLearnedCommand);
}

// The option is given up in every case; the checks below decide only about command 7. Command 31
// is left as it is.
void StatefulListController::ResetCharacter(const OwnedCharacter& character) {
    const std::int32_t id = character.GetId();
    CharacterJobs::ResetById(id);
    const OwnedCharacter* stored = CharacterLookup::Find(id);
    if (stored == nullptr || !HasCommand(*stored, kLearnedCommand) || HasCompleteBasicEntry(*stored))
        return;
    CharacterRoster::RemoveCommand(id, kLearnedCommand);
}

void StatefulListController::Tick() {
    if (!built_)
        return;
    // The update runs before the comparison. If UpdateFirst sets pendingState to 2, state 2 is
    // entered in this same Tick and UpdateSecond first runs in the next one. Of several requests
    // in one update the last one wins.
    states_.Update();
    if (!states_.HasCurrentState() || states_.CurrentKey() != pendingState)
        states_.ChangeState(pendingState);
}

std::string StatefulListController::PrepareSwapQuestion(const OwnedCharacter* holder,
                                                        const OwnedCharacter* member) const {
    // Without a message table the bare message key is returned.
    if (!MessageTable::HasInstance())
        return MessageKeys::At(kSwapQuestionPlace);
    MessageTable& messages = *MessageTable::Instance();
    // The variables are set before the text is fetched. A missing holder or member sets an empty
    // name, so a name from an earlier question does not linger.
    messages.SetVariable(kOptionVariable, kindHolder.nameText);
    messages.SetVariable(kHolderVariable, holder != nullptr ? holder->GetName() : std::string());
    messages.SetVariable(kMemberVariable, member != nullptr ? member->GetName() : std::string());
    return MarkupText::ToPlainText(messages.Get(MessageKeys::At(kSwapQuestionPlace), true));
}

// With member 5, holder 5 resets the member, no holder applies the option, and holder 8 changes
// nothing.
std::shared_ptr<OwnedCharacter> StatefulListController::ApplyChange(
    const std::shared_ptr<OwnedCharacter>& member, const OwnedCharacter* holder) {
    if (member == nullptr)
        return member;
    if (holder != nullptr && holder->GetId() == member->GetId())
        ResetCharacter(*member);
    else if (holder == nullptr)
        ApplyKindToCharacter(*member);
    // Read again even when nothing changed, so characters is replaced on each call with a member.
    characters = UserDataManager::Instance().GetCharacters(true);
    // Matched with a predicate and not by pointer, since the member's old object is not the one in
    // the new list.
    const auto found = std::find_if(characters.begin(), characters.end(),
                                    [same = SharedPredicate::SameCharacter(*member)](const auto& each) {
                                        return each != nullptr && same(each.get());
                                    });
    return found != characters.end() ? *found : member;
}

}  // namespace game
