/*
 * Registers script commands for scene states, views, overlays, the record panel, a timed picker
 * and a scored quiz. A handler answers 0 to let the script go on, 1 to be called again next frame
 * and 2 to end the event. Handlers are static and keep their progress between frames in the
 * context's numbered registers, which they set up in the first frame. The register numbers overlap
 * between commands, so a value left behind by one command must not be relied on by the next.
 */
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "game/core/log/Log.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/commands/MessageScriptCommands.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/measure/MeasureFacade.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/facades/SceneUiFacade.h"
#include "game/ui/hosts/ContinueScreenHost.h"
#include "game/ui/managers/PanelOverlayFacade.h"
#include "game/ui/managers/RecordTextWindow.h"
#include "game/ui/message/ChoicePresenter.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

namespace {

// The main scene states the scene commands enter, the end kind of the slot screen and the record the record
// panel shows.
constexpr int kSceneState11 = 11;
constexpr int kSceneState12 = 12;
constexpr std::int32_t kSlotScreenEndKind = 5;
constexpr std::int32_t kPanelRecordId = 277;
// The timed picker runs this long; its start time is in float register 0 and its result goes to map integer
// 0.
constexpr double kPickerSeconds = 3.0;
constexpr int kPickerStartRegister = 0;
constexpr std::int32_t kPickerResultIndex = 0;
// The quiz's registers: the options taken (their masks), the picks made, the result phase and the score;
// its four options, the picks it takes and the shared integer its special result sets.
constexpr int kTakenRegister = 0;
constexpr int kPicksRegister = 1;
constexpr int kPhaseRegister = 2;
constexpr int kScoreRegister = 3;
constexpr std::size_t kQuizOptions = 4;
// As many picks as options, so by the last pick a single option is left to choose.
constexpr std::int32_t kQuizPicks = 4;
constexpr std::int32_t kQuizFlagIndex = 2;
// The signal register of the two scene UI waits.
constexpr int kSignalRegister = 0;

void EnterSceneState(int state, const char* command) {
    MainSceneOwner* owner = MainSceneOwner::Current();
    if (owner == nullptr)
        throw ScriptException(fmt::format("{}: no main scene runs to change its state", command));
    owner->ChangeMainSceneState(state, nullptr);
}

// The scene UI's signal sets the waiting context's signal register to 1.
void ListenForSceneUiSignal(ScriptContext& context) {
    // The callback keeps a bare pointer to the context, which must stay alive until the target is
    // cleared. Both wait commands clear it on each path that answers 0.
    ScriptContext* waiting = &context;
    SceneUiFacade::Instance().SetTarget([waiting] { waiting->SetInt(kSignalRegister, 1); });
}

bool SignalReceived(const ScriptContext& context) {
    return context.GetInt(kSignalRegister) == 1;
}

// Without a panel the answer is false, so the commands that wait on it keep answering 1 until one
// exists. A true answer also tells the caller that Instance() can be dereferenced.
bool RecordPanelReady() {
    if (!RecordTextWindow::HasInstance())
        return false;
    const RecordTextWindow& panel = *RecordTextWindow::Instance();
    return panel.IsReady() || panel.IsDone();
}

}  // namespace

std::int32_t EventCommands::EnterSceneState12(ScriptContext& /*context*/) {
    EnterSceneState(kSceneState12, "EnterSceneState12");
    return 0;
}

std::int32_t EventCommands::EnterSceneState11(ScriptContext& /*context*/) {
    EnterSceneState(kSceneState11, "EnterSceneState11");
    // Runs only after the state change went through: with no main scene the line above throws and
    // the view is left alone.
    LayerView().RunViewActionB();
    return 0;
}

std::int32_t EventCommands::OpenPanelOverlay(ScriptContext& context) {
    if (context.IsFirstFrame()) {
        PanelOverlayFacade::Open();
        if (!PanelOverlayFacade::IsOpen()) {
            // Without a view nothing would ever close the overlay: the event goes on at once.
            Log::Instance().WriteWarning(LogLevel::General,
                                         "OpenPanelOverlay: no panel view to open; the event goes on");
            return 0;
        }
        return 1;
    }
    // From the second frame on the command only watches the overlay, and the script goes on once
    // something else has closed it.
    return PanelOverlayFacade::IsOpen() ? 1 : 0;
}

std::int32_t EventCommands::RunViewActionA(ScriptContext& /*context*/) {
    LayerView().RunViewActionA();
    return 0;
}

std::int32_t EventCommands::RunViewActionC(ScriptContext& /*context*/) {
    LayerView().RunViewActionC();
    return 0;
}

std::int32_t EventCommands::WaitSceneUiSignal(ScriptContext& context) {
    if (context.IsFirstFrame()) {
        // A 1 left in the register by an earlier command would end the wait at once.
        context.SetInt(kSignalRegister, 0);
        ListenForSceneUiSignal(context);
        return 1;
    }
    if (!SignalReceived(context))
        return 1;
    SceneUiFacade::Instance().Clear();
    return 0;
}

std::int32_t EventCommands::WaitSceneUiSignalOrMusic(ScriptContext& context) {
    if (context.IsFirstFrame()) {
        context.SetInt(kSignalRegister, 0);
        ListenForSceneUiSignal(context);
    } else if (SignalReceived(context)) {
        // Reset on the way out as well, so the 1 is not still in the register for whatever command
        // uses it next.
        context.SetInt(kSignalRegister, 0);
        SceneUiFacade::Instance().Clear();
        return 0;
    }
    // Reached in the first frame too: if music channel 0 is already silent, or there is no sound
    // manager, the command ends at once without waiting for a signal. In later frames the signal
    // is tested first and wins.
    if (SoundManager::HasInstance() && SoundManager::Instance()->IsMusicChannelActive(0))
        return 1;
    SceneUiFacade::Instance().Clear();
    return 0;
}

std::int32_t EventCommands::OpenSlotScreenAndEnd(ScriptContext& /*context*/) {
    if (ContinueScreenHost::HasInstance())
        ContinueScreenHost::Instance()->Show();
    else
        Log::Instance().WriteWarning(LogLevel::General,
                                     "OpenSlotScreenAndEnd: no slot screen is loaded; the event ends");
    // The end kind is set with or without a screen, and before the 2 that ends the event.
    EventCommandSeams::Current().SetEndKind(kSlotScreenEndKind);
    return 2;
}

std::int32_t EventCommands::OpenRecordPanel(ScriptContext& context) {
    if (context.IsFirstFrame()) {
        if (RecordTextWindow::HasInstance()) {
            RecordTextWindow& panel = *RecordTextWindow::Instance();
            // RecordPanelReady accepts a done panel as well, so a done mark left from an earlier
            // showing would end the wait in the next frame.
            panel.ClearDone();
            panel.SetVisible(true);
        }
        return 1;
    }
    return RecordPanelReady() ? 0 : 1;
}

std::int32_t EventCommands::ShowRecordPanelEntry(ScriptContext& /*context*/) {
    // Not tied to the first frame: the test is repeated each frame, and the entry is shown in the
    // frame that first finds the panel ready or done.
    if (!RecordPanelReady())
        return 1;
    RecordTextWindow::Instance()->Show(kPanelRecordId, nullptr);
    return 0;
}

std::int32_t EventCommands::CloseRecordPanel(ScriptContext& /*context*/) {
    if (RecordTextWindow::HasInstance())
        RecordTextWindow::Instance()->Close();
    return 0;
}

std::int32_t EventCommands::RunTimedPicker(ScriptContext& context) {
    if (context.IsFirstFrame()) {
        // Kept as an absolute time, not as a countdown, so the frame rate does not matter. Started
        // at 10.0, the picker still waits at 12.9 and ends in the first frame at or after 13.0.
        context.SetFloat(kPickerStartRegister, eng::Time::timeAsDouble());
        MeasureFacade::BeginIfIdle();
        return 1;
    }
    if (eng::Time::timeAsDouble() - context.GetFloat(kPickerStartRegister) < kPickerSeconds)
        return 1;
    // The measurement is ended before its result is read and stored for the script.
    MeasureFacade::End();
    ScriptVariables::Instance().Set(ScriptVariableKind::VMapInt, kPickerResultIndex,
                                    MeasureFacade::GetResult());
    return 0;
}

// Packs the options not yet taken to the front of a list that stays four long. With option 1
// taken, options 0, 2 and 3 appear in rows 0, 1 and 2. ApplyChoice undoes this mapping, so both
// loops must skip by the same masks in the same order.
void EventCommands::ShowRemainingChoices(ScriptContext& context) {
    const EventCommandData& data = Data();
    std::vector<std::string> texts(kQuizOptions);
    std::size_t shown = 0;
    for (std::size_t i = 0; i < kQuizOptions; ++i) {
        if ((context.GetInt(kTakenRegister) & data.IdTableE[i]) != 0)
            continue;
        // Without a message table the key itself is shown, so the row is still there and the row
        // count stays right.
        texts[shown++] = MessageTable::HasInstance() && MessageTable::Instance()
                             ? MessageTable::Instance()->Get(data.TextKeysA[i], true)
                             : data.TextKeysA[i];
    }
    ChoicePresenter::Instance().Show(ChoicePresenter::kListMode, texts);
}

// Turns the picked row back into an option by counting only the options still open. With option 0
// taken, picked row 1 is option 2. Must run before the remaining choices are shown again, because
// it marks the option as taken.
void EventCommands::ApplyChoice(ScriptContext& context) {
    const EventCommandData& data = Data();
    const std::int32_t picked = ScriptVariables::Instance().GetChoiceResult();
    const std::int32_t stage = context.GetInt(kPicksRegister);
    std::int32_t taken = context.GetInt(kTakenRegister);
    std::int32_t shown = 0;
    for (std::size_t i = 0; i < kQuizOptions; ++i) {
        if ((taken & data.IdTableE[i]) != 0)
            continue;
        if (shown == picked) {
            // The first pick scores nothing. Picks two to four use rows 0 to 2 of the score table,
            // four entries each: stage 2 with option 3 reads entry (2 - 1) * 4 + 3 = 7. The table
            // therefore needs twelve entries.
            if (stage != 0)
                context.SetInt(kScoreRegister,
                               context.GetInt(kScoreRegister) +
                                   data.QuizScores[static_cast<std::size_t>(stage - 1) * kQuizOptions + i]);
            taken |= data.IdTableE[i];
        }
        ++shown;
    }
    context.SetInt(kTakenRegister, taken);
    // The pick counts even if the result matched no open row; in that case nothing is marked or
    // scored.
    context.SetInt(kPicksRegister, stage + 1);
}

// Runs in three steps told apart by registers: four picks, then the result text, then the wait for
// its message. The step is worked out anew each frame from the pick count and the phase, so both
// have to be advanced before the 1 is returned.
std::int32_t EventCommands::RunThreeRoundChoice(ScriptContext& context) {
    if (context.IsFirstFrame()) {
        // Register 0 is also the signal register of the scene UI waits, so old values have to go
        // before the first list is built from the taken masks.
        for (const int n : {kTakenRegister, kPicksRegister, kPhaseRegister, kScoreRegister})
            context.SetInt(n, 0);
        // Cleared at the start, so a special result from an earlier run does not carry over.
        ScriptVariables::Instance().Set(ScriptVariableKind::VInt, kQuizFlagIndex, 0);
        ShowRemainingChoices(context);
        return 1;
    }
    if (context.GetInt(kPicksRegister) < kQuizPicks) {
        if (ChoicePresenter::Instance().IsOpen())
            return 1;
        ApplyChoice(context);
        if (context.GetInt(kPicksRegister) < kQuizPicks)
            ShowRemainingChoices(context);
        // Also taken after the fourth pick: the result text comes one frame later.
        return 1;
    }
    if (context.GetInt(kPhaseRegister) == 0) {
        const std::int32_t score = context.GetInt(kScoreRegister);
        // Each total the score table can produce needs an entry in the result texts; a gap stops
        // the quiz with an exception instead of an empty message.
        const auto found = Data().QuizResultTexts.find(score);
        if (found == Data().QuizResultTexts.end())
            throw eng::KeyNotFoundException(
                fmt::format("The quiz has no result text for the score {}", score));
        MessageWindowPresenter::Instance().Show(found->second, 0, 0, true, 0, false, 0, 0.0f);
        ObjectGroupRegistry::Instance().SetMask(
            MainSceneSetController::GetCategoryMask(MessageScriptCommands::kOpenCategoryState), false);
        // Moves on to the next phase, so the text is shown once and later frames go straight to
        // the message wait.
        context.SetInt(kPhaseRegister, context.GetInt(kPhaseRegister) + 1);
        if (found->second == Data().QuizSpecialResult)
            ScriptVariables::Instance().Set(ScriptVariableKind::VInt, kQuizFlagIndex, 1);
        return 1;
    }
    // This is never the first frame, so the shared handler gets a message that is already open;
    // its answer decides when the quiz command ends.
    return MessageScriptCommands::ShowMessage(context);
}

// ShowRemainingChoices and ApplyChoice are left out because they are steps of RunThreeRoundChoice
// and return no answer for the interpreter.
void EventCommands::RegisterSceneCommands(CommandTable& table) {
    Register(table, "EnterSceneState12", &EnterSceneState12);
    Register(table, "EnterSceneState11", &EnterSceneState11);
    Register(table, "RunViewActionA", &RunViewActionA);
    Register(table, "RunViewActionC", &RunViewActionC);
    Register(table, "WaitSceneUiSignal", &WaitSceneUiSignal);
    Register(table, "WaitSceneUiSignalOrMusic", &WaitSceneUiSignalOrMusic);
    Register(table, "OpenSlotScreenAndEnd", &OpenSlotScreenAndEnd);
    Register(table, "OpenPanelOverlay", &OpenPanelOverlay);
    Register(table, "OpenRecordPanel", &OpenRecordPanel);
    Register(table, "ShowRecordPanelEntry", &ShowRecordPanelEntry);
    Register(table, "CloseRecordPanel", &CloseRecordPanel);
    Register(table, "RunTimedPicker", &RunTimedPicker);
    Register(table, "RunThreeRoundChoice", &RunThreeRoundChoice);
}

}  // namespace game
