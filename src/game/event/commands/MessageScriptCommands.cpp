/*
 * Shows script messages in the shared message window and keeps the event waiting until they are
 * done. A command does its setup on the first frame and keeps its state in the context's int and
 * float registers, which later calls read to decide between waiting (1) and going on (0); 3 waits
 * for message readiness without using up the first frame. ShowMessage hands its later frames to
 * ContinueMessage, which turns timed pages and decides whether the window stays open for the next
 * command. Confirmations come back through a close callback that writes a register, which the
 * waiting command polls.
 */
#include "game/event/commands/MessageScriptCommands.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/text/MarkupText.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

namespace {

// ShowMessage's work registers.
constexpr int kAutoRegister = 0;       // 1: the message goes on by itself
// Int and float registers are separate sets, so int 1 holds this flag while float 1 holds the
// page's start time.
constexpr int kPageTimerRegister = 1;  // -1: the final page's timer has not started
constexpr int kAutoArgRegister = 2;    // the window's own auto-advance flag
constexpr int kPageStartRegister = 1;  // float: when the current page's time started
constexpr int kPageTimeRegister = 2;   // float: seconds per page
// ShowMessageWithJingle's registers and progress bits.
constexpr int kProgressRegister = 0;
// Written by the close callback; the command copies it into the progress bits when it next runs.
constexpr int kConfirmedRegister = 1;
constexpr std::int32_t kStarted = 1;
constexpr std::int32_t kConfirmAsked = 2;
constexpr std::int32_t kJingleDone = 4;
constexpr std::int32_t kConfirmed = 8;
// 1 + 2 + 4 + 8 = 15. The command ends at exactly this value, so a new step needs its bit added
// here.
constexpr std::int32_t kAllDone = kStarted | kConfirmAsked | kJingleDone | kConfirmed;
constexpr float kMusicFadeSeconds = 0.5f;

bool IsMessageReady() {
    return EventCommandSeams::Current().MessageReady();
}

bool IsManagingParty() {
    return EventCommandSeams::Current().PartyManaged();
}

// The command after the current one; empty past the end of the program.
std::string_view NextCommand(const ScriptContext& context) {
    const auto& program = context.GetProgram();
    const std::size_t next = static_cast<std::size_t>(context.GetPc()) + 1;
    // A pc of -1 would wrap to next = 0 and look valid, hence the separate sign test.
    if (program == nullptr || context.GetPc() < 0 || next >= program->size())
        return {};
    return (*program)[next].Command;
}

// A confirmation that writes 1 into the context's int register, but only while the context still runs the
// instruction that asked for it: a confirmation arriving after the script moved on, or after its context
// went away, changes nothing.
std::function<void()> ConfirmInto(ScriptContext& context, int intRegister) {
    // The context is held by plain pointer, so the lifetime token must be tested before target is
    // touched. The program pointer is used for comparison alone and is never followed.
    return [target = &context, alive = context.GetLifetime(), program = context.GetProgram().get(),
            pc = context.GetPc(), intRegister] {
        if (alive.expired() || target->GetProgram().get() != program || target->GetPc() != pc)
            return;
        target->SetInt(intRegister, 1);
    };
}

MessageWindowPresenter& Presenter() {
    return MessageWindowPresenter::Instance();
}

SoundManager& Sound() {
    return *SoundManager::Instance();
}

}  // namespace

// Returns an index that is valid for kSpeedFactors: 2 without settings, otherwise the saved speed
// clamped to the table's ends. ShowMessage indexes the table with it unchecked.
std::int32_t MessageScriptCommands::ReadMessageSpeed() {
    const std::shared_ptr<UserSettings>& settings = UserDataManager::Instance().GetSettings();
    if (settings == nullptr)
        return 2;
    const std::int32_t speed = settings->GetMessageSpeed();
    const std::int32_t last = static_cast<std::int32_t>(kSpeedFactors.size()) - 1;
    if (speed < 0 || speed > last) {
        const std::int32_t clamped = std::clamp(speed, 0, last);
        eng::Debug::LogWarning(
            fmt::format("The saved message speed {} is outside 0 to {}; the message runs at speed {}", speed,
                        last, clamped));
        return clamped;
    }
    return speed;
}

// Segments of kind 3 are counted as page breaks, so a text with two breaks has three pages. The
// result is at least 1, even for a text without segments, which keeps it usable as a divisor.
std::int32_t MessageScriptCommands::CountPages(const std::string& text) {
    const std::vector<MarkupSegmentPtr> segments = MarkupText::Parse(text);
    const auto breaks = std::count_if(segments.begin(), segments.end(), [](const MarkupSegmentPtr& s) {
        return s != nullptr && s->Kind() == 3;
    });
    return 1 + static_cast<std::int32_t>(breaks);
}

// Pairs with CloseWindow, which sets the mask of the closing state. LogShown takes no key and
// works on what is shown, so it has to come after Show.
void MessageScriptCommands::OpenWindow(const std::string& key, const MessageOptions& options,
                                       bool autoAdvance) {
    Presenter().Show(key, options.Kind, options.Position, options.Boxed, options.SubKind, autoAdvance, 0,
                     0.0f);
    ObjectGroupRegistry::Instance().SetMask(MainSceneSetController::GetCategoryMask(kOpenCategoryState),
                                            false);
    // The log shows what the player reads.
    Presenter().LogShown();
}

void MessageScriptCommands::CloseWindow() {
    Presenter().Close();
    ObjectGroupRegistry::Instance().SetMask(MainSceneSetController::GetCategoryMask(kCloseCategoryState),
                                            false);
}

std::int32_t MessageScriptCommands::ShowMessage(ScriptContext& context) {
    if (!IsMessageReady())
        return 3;
    if (!context.IsFirstFrame())
        return ContinueMessage(context);
    return GuardScriptCommand(context, "ShowMessage", [&context]() -> std::int32_t {
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::string& key = operands.Text(0);
        const std::string text = MessageTable::Instance()->Get(key, true);
        // A message without text acts as a close request and ends in the same frame.
        if (text.empty()) {
            Presenter().Close();
            return 0;
        }
        const MessageOptions options = MessageOptions::From(operands.Int(0), operands.Int(1));
        context.SetFloat(kPageTimeRegister, operands.Float(0));
        context.SetInt(kAutoRegister, 0);
        context.SetInt(kPageTimerRegister, 0);
        context.SetInt(kAutoArgRegister, 0);
        // Float operand 0 is the time for the whole message. Above 0 the message advances by
        // itself, at 0 it waits for the player, and below 0 the window opens and the event goes on
        // at once.
        if (context.GetFloat(kPageTimeRegister) > 0.0) {
            const bool manageParty = IsManagingParty();
            context.SetInt(kAutoRegister, 1);
            // The -1 makes ContinueMessage restart the clock when the final page completes.
            context.SetInt(kPageTimerRegister, -1);
            context.SetFloat(kPageStartRegister, context.Timing.StartTime);
            context.SetInt(kAutoArgRegister, manageParty ? 1 : 0);
            // The total is shared evenly: 6 seconds over three pages gives 2 seconds a page, and a
            // speed factor of 2 would cut that to 1.
            double perPage = context.GetFloat(kPageTimeRegister) / CountPages(text);
            const bool ignoreSpeed = operands.Ints.size() >= 3 && operands.Ints[2] != 0;
            // The player's saved speed is left out while the party is managed or when the optional
            // int operand 2 is non-zero.
            if (!manageParty && !ignoreSpeed)
                perPage /= kSpeedFactors[static_cast<std::size_t>(ReadMessageSpeed())];
            context.SetFloat(kPageTimeRegister, perPage);
        }
        OpenWindow(key, options, context.GetInt(kAutoArgRegister) == 1);
        // Zero and positive times wait for ContinueMessage; a negative time never reaches it.
        return context.GetFloat(kPageTimeRegister) >= 0.0 ? 1 : 0;
    });
}

std::int32_t MessageScriptCommands::ContinueMessage(ScriptContext& context) {
    MessageWindowPresenter& presenter = Presenter();
    // Leaves the window open for the choice that follows. This comes before the closed-window test
    // and the page timing, so neither can hold back or close the message first.
    if (NextCommand(context) == kChoiceCommand && presenter.IsInState7Or8())
        return 0;
    if (!presenter.IsOpen() && !presenter.IsInState8()) {
        // Something else closed or stopped the window before the message ended: the event goes on rather
        // than waiting for a window that will never finish.
        eng::Debug::LogWarning(
            fmt::format("ShowMessage: the message window closed before '{}' ended; the event goes on",
                        context.GetInstructionOperands().Text(0)));
        return 0;
    }
    const bool automatic = context.GetInt(kAutoRegister) == 1;
    const double now = context.Timing.StartTime;
    // State 8 is the completed message. A timed one ends when its page time has run out, an
    // untimed one when the window is no longer open, which is why the test above lets a closed
    // window in state 8 through.
    if (presenter.IsInState8()) {
        if (automatic && context.GetInt(kPageTimerRegister) == -1) {
            // The final page gets its full time from the moment it is complete.
            context.SetFloat(kPageStartRegister, now);
            context.SetInt(kPageTimerRegister, 0);
            return 1;
        }
        // With 2 seconds a page and completion seen at 10.0, the message ends on the first frame
        // at 12.0 or later.
        const bool done =
            automatic ? now - context.GetFloat(kPageStartRegister) >= context.GetFloat(kPageTimeRegister)
                      : !presenter.IsOpen();
        if (!done)
            return 1;
        // Consecutive messages share one open window.
        if (NextCommand(context) != kShowMessageCommand)
            CloseWindow();
        return 0;
    }
    if (automatic) {
        // In states 3 and 4 the clock runs and Proceed turns the page when the time is up. In
        // other states the start is moved to now each frame, so time spent printing does not count
        // against the page.
        if (presenter.IsInState3Or4()) {
            if (now - context.GetFloat(kPageStartRegister) >= context.GetFloat(kPageTimeRegister))
                presenter.Proceed();
        } else {
            // A page's time starts when the page is fully shown.
            context.SetFloat(kPageStartRegister, now);
        }
    }
    return 1;
}

std::int32_t MessageScriptCommands::CloseMessage(ScriptContext&) {
    if (!IsMessageReady())
        return 3;
    CloseWindow();
    return 0;
}

std::int32_t MessageScriptCommands::WaitMessageFinished(ScriptContext&) {
    if (!IsMessageReady())
        return 3;
    return Presenter().IsInState8() ? 0 : 1;
}

// Waits for the window's close callback rather than for a state. The register is cleared before
// the callback is registered, so a value left by an earlier command cannot end the wait.
std::int32_t MessageScriptCommands::WaitMessageCallback(ScriptContext& context) {
    if (!IsMessageReady())
        return 3;
    if (context.IsFirstFrame()) {
        context.SetInt(0, 0);
        Presenter().SetCloseCallback(ConfirmInto(context, 0));
        return 1;
    }
    return context.GetInt(0) != 0 ? 0 : 1;
}

// Plays a jingle on music channel 1 along with a message while the field music on channel 0 is
// paused. It ends after both the jingle and the player's confirmation, in whichever order they
// come.
std::int32_t MessageScriptCommands::ShowMessageWithJingle(ScriptContext& context) {
    if (!IsMessageReady())
        return 3;
    if (context.IsFirstFrame()) {
        context.SetInt(kProgressRegister, 0);
        context.SetInt(kConfirmedRegister, 0);
        // The fade takes time, so the first frame just asks for the pause; the jingle and the
        // window wait for a later frame.
        Sound().PauseMusicChannel(0, kMusicFadeSeconds);
        return 1;
    }
    std::int32_t progress = context.GetInt(kProgressRegister);
    MessageWindowPresenter& presenter = Presenter();
    if ((progress & kStarted) == 0) {
        // The jingle starts once the field music has come to rest (or there is none).
        if (Sound().IsMusicChannelPaused(0) || !Sound().IsMusicChannelActive(0)) {
            const ScriptOperands& operands = context.GetInstructionOperands();
            Sound().PlayMusic(operands.Int(2), 1, 0.0f, 0.0f, 0.0f);
            OpenWindow(operands.Text(0), MessageOptions::From(operands.Int(0), operands.Int(1)), false);
            progress |= kStarted;
        }
    } else {
        // The callback is registered once, when the message is complete; the bit stops it from
        // being set again every frame.
        if ((progress & kConfirmAsked) == 0 && presenter.IsInState8()) {
            presenter.SetCloseCallback(ConfirmInto(context, kConfirmedRegister));
            progress |= kConfirmAsked;
        }
        if ((progress & kConfirmed) == 0 && context.GetInt(kConfirmedRegister) != 0)
            progress |= kConfirmed;
        // Reached at the earliest one frame after PlayMusic, since starting is the other branch.
        // The field music resumes here even if the message is still unconfirmed.
        if ((progress & kJingleDone) == 0 && !Sound().IsMusicChannelActive(1)) {
            Sound().StopMusicChannel(1, 0.0f);
            Sound().ResumeMusicChannel(0, kMusicFadeSeconds);
            progress |= kJingleDone;
        }
    }
    // Stored before the end test, so the bits gained this frame carry over when the command keeps
    // waiting.
    context.SetInt(kProgressRegister, progress);
    if (progress == kAllDone) {
        CloseWindow();
        return 0;
    }
    return 1;
}

}  // namespace game
