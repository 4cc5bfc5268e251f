// The command window's direction entry (state 9): a technique of the direction kind is performed by
// entering its directions on the input pad.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleHudWindow.h"
#include "game/battle/windows/BattleSubWindows.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/battle/windows/CommandHelpPanel.h"
#include "game/data/hooks/EntryIconRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleAction.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

constexpr int kBattleCommandSequenceAbilityKindColumn = 4;
constexpr int kFallbackColumn = 3;
constexpr std::int32_t kBattleCommandSequenceSequenceKind = 602;
// The target type of the fallback, which the actor uses on itself.
constexpr std::int32_t kSelfTargetType = 6;

// The pointer may be null when no host instance exists, so callers test it. It is looked up anew
// at each call and not stored in the window.
MenuWindowHost* SequenceHost() {
    return MenuWindowHost::HasInstance() ? MenuWindowHost::Instance().get() : nullptr;
}

// Sends the count of directions entered so far together with the fixed maximum kSequenceMaximum,
// not the length of the current sequence.
void ShowProgress(std::int32_t progress) {
    if (MenuWindowHost* host = SequenceHost())
        host->SetSequenceProgress(progress, BattleCommandWindow::kSequenceMaximum);
}

// Moves a part under the parent (none: the top level), keeping its place on the screen.
void Reparent(eng::GameObject* part, eng::GameObject* parent) {
    if (part != nullptr)
        part->transform()->SetParent(parent != nullptr ? parent->transform() : nullptr, true);
}

// Takes the first record in table order whose column 4 is 602 and whose column 3 is 0. The result
// is null when the table is not available or no record matches, and FinishSequence then refuses an
// incomplete entry.
const MasterRecord* FindFallbackAbility() {
    const auto* abilities = RecordLookup::All<AbilityRecord>();
    if (abilities == nullptr)
        return nullptr;
    return abilities->FindFirst([](const AbilityRecord& record) {
        return record.GetInt(kBattleCommandSequenceAbilityKindColumn) == kBattleCommandSequenceSequenceKind &&
               record.GetInt(kFallbackColumn) == 0;
    });
}

}  // namespace

// Prepares the entry in an order that matters: the chosen technique is read before techniqueWindow
// closes, then the pad and the frames are moved under the host's anchor, and the buttons are bound
// last. FinishSequence reads chosenRecords once more, so the closed technique window has to keep
// them.
void BattleCommandWindow::EnterInputSequence() {
    const RecordList chosen = techniqueWindow ? techniqueWindow->chosenRecords : RecordList{};
    const MasterRecord* technique = chosen.empty() ? nullptr : chosen.front();
    // The directions are the icon list the installed provider gives the technique; none without one.
    inputSequence = technique == nullptr
                        ? std::vector<std::int32_t>{}
                        : ServiceHub::Instance().GetSideHook<EntryIconRule>().GetIcons(technique->GetId());
    MenuWindowHost* host = SequenceHost();
    if (host != nullptr) {
        host->SetSequence(inputSequence);
        host->SetSequenceViewShown(true);
    }
    ShowRoot(false);
    if (targetWindow)
        targetWindow->SetShown(false);
    if (helpPanel)
        helpPanel->SetShown(false);
    if (techniqueWindow)
        techniqueWindow->Close();
    // Without a host the anchor is null, and Reparent then moves the pad and the frames to the top
    // level.
    eng::GameObject* anchor = host != nullptr ? host->GetSequenceAnchor() : nullptr;
    if (parts) {
        ShowFrame(parts->bFrame.get(), false);
        ShowFrame(parts->inputPad.get(), true);
        Reparent(parts->inputPad.get(), anchor);
    }
    ClearButton(confirmButton.get());
    // The progress is both the number of directions entered and the index of the next one
    // expected, so every new entry has to begin at 0.
    inputProgress = 0;
    ShowProgress(inputProgress);
    // A record found once is kept for later entries. While it is null the lookup runs again each
    // time this state is entered. An installed fallbackLookup replaces the table search.
    if (fallbackRecord == nullptr)
        fallbackRecord = fallbackLookup ? fallbackLookup() : FindFallbackAbility();
    if (!parts)
        return;
    for (eng::GameObject* frame : {parts->backFrame.get(), parts->cFrame.get(), parts->dFrame.get()})
        Reparent(frame, anchor);
    ShowFrame(parts->backFrame.get(), true);
    ShowFrame(parts->cFrame.get(), true);
    ShowFrame(parts->dFrame.get(), true);
    BindFrame(parts->backButton.get(), [this] { OnSequenceBack(); });
    // Locks the host. OnSequenceBack undoes this lock before it lets the player leave the entry.
    BindFrame(parts->cButton.get(), [this] {
        if (MenuWindowHost::HasInstance())
            MenuWindowHost::Instance()->SetLocked(true);
        Play(CommonSe::Confirm);
    });
    BindFrame(parts->dButton.get(), [this] { FinishSequence(); });
}

// Undoes the moves made by EnterInputSequence. The back frame is moved home but not hidden here;
// OnSequenceBack and FinishSequence hide it themselves.
void BattleCommandWindow::ExitInputSequence() {
    if (MenuWindowHost* host = SequenceHost())
        host->SetSequenceViewShown(false);
    if (!parts)
        return;
    // The frames go back home under the window's view, the pad under the window itself.
    for (eng::GameObject* frame : {parts->backFrame.get(), parts->cFrame.get(), parts->dFrame.get()})
        Reparent(frame, parts->gameObject());
    Reparent(parts->inputPad.get(), gameObject());
    ShowFrame(parts->inputPad.get(), false);
    ShowFrame(parts->cFrame.get(), false);
    ShowFrame(parts->dFrame.get(), false);
    ShowRoot(true);
}

// The bounds are tested before the element is read, because the progress equals the size once the
// sequence is complete. With the sequence 1, 3 a progress of 1 accepts only 3, and a progress of 2
// accepts nothing.
bool BattleCommandWindow::IsExpectedInput(std::int32_t direction) const {
    return inputProgress >= 0 && static_cast<std::size_t>(inputProgress) < inputSequence.size() &&
           inputSequence[static_cast<std::size_t>(inputProgress)] == direction;
}

void BattleCommandWindow::AdvanceInput() {
    ++inputProgress;
    ShowProgress(inputProgress);
    Play(CommonSe::Confirm);
}

void BattleCommandWindow::ResetInput() {
    inputProgress = 0;
    ShowProgress(inputProgress);
    Play(CommonSe::Cursor);
}

// The direction that causes a reset is used up and does not count as a new first one. With the
// sequence 1, 3 the inputs 1, 1 leave the progress at 0, so 1 has to be entered again.
void BattleCommandWindow::OnSequenceInput(std::int32_t direction) {
    // A wrong direction, or any after the whole sequence, starts the entry again from the first.
    if (IsExpectedInput(direction))
        AdvanceInput();
    else
        ResetInput();
}

// Works in two steps: while the host is locked a press only unlocks it, and the next press leaves
// for the command list. An open popup blocks leaving.
void BattleCommandWindow::OnSequenceBack() {
    if (MenuWindowHost::HasInstance() && MenuWindowHost::Instance()->IsLocked()) {
        MenuWindowHost::Instance()->SetLocked(false);
        return;
    }
    if (PopupOpen())
        return;
    // The state changes at once, and requestedState is set to the same value so that an older
    // request does not remain.
    states_.ChangeState(kCommandList);
    requestedState = kCommandList;
    ShowRoot(true);
    if (parts) {
        ShowFrame(parts->backFrame.get(), false);
        ShowFrame(parts->cFrame.get(), false);
        ShowFrame(parts->dFrame.get(), false);
        ShowFrame(parts->inputPad.get(), false);
    }
    Play(CommonSe::Cancel);
}

// The entry counts as complete only when the progress equals the sequence's length. With four
// directions, a progress of 4 performs the chosen technique and a progress of 3 performs the
// fallback on the actor. An empty sequence is complete at once, since 0 equals 0.
void BattleCommandWindow::FinishSequence() {
    const bool complete = inputSequence.size() == static_cast<std::size_t>(inputProgress);
    if (!complete && fallbackRecord == nullptr) {
        // Nothing to fall back on: the entry goes on.
        Refuse(command_, "the direction entry is incomplete and no ability of kind " +
                             std::to_string(kBattleCommandSequenceSequenceKind) + " serves as its fallback");
        return;
    }
    const RecordList chosen = techniqueWindow ? techniqueWindow->chosenRecords : RecordList{};
    pendingActions.push_back(complete ? CreateAction({}, command_, chosen, 0)
                                      : CreateAction({actor}, command_, {fallbackRecord}, kSelfTargetType));
    // The copy has to be made before the change to kClosed, because EnterClosed clears
    // pendingActions and Submit still needs the actions afterwards.
    const ActionList actions = pendingActions;
    if (techniqueWindow)
        techniqueWindow->Close();
    ShowRoot(true);
    if (parts) {
        ShowFrame(parts->backFrame.get(), false);
        ShowFrame(parts->cFrame.get(), false);
        ShowFrame(parts->dFrame.get(), false);
        ShowFrame(parts->inputPad.get(), false);
    }
    states_.ChangeState(kClosed);
    requestedState = kClosed;
    Play(CommonSe::Confirm);
    Submit(actions);
}

}  // namespace game
