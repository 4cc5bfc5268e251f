/*
 * Carries out script commands by reading the instruction's operands from the context and passing
 * them to the providers and services that the current seams hold. A command returns 0 when it is
 * done and 1 to be run again on the next frame; the object script run, its wait and the UI routine
 * are the ones that can return 1. Object scripts go through three steps: loading into a slot,
 * starting together with the field's control switched off, and waiting until none is runnable,
 * which switches the control back on. The popup commands share the shake controller and the parked
 * request, which are kept in step on opening and closing.
 */
#include "game/event/commands/ObjectScriptControlCommands.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/data/rules/ShakeController.h"
#include "game/data/rules/ShakeRequests.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/EventHookHolder.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/event/interpreter/ScriptRunSeams.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/script/ScriptException.h"
#include "game/ui/facades/UiRoutineFacade.h"

namespace game {

namespace {

// The popup's offset goes to whichever script provider the event manager holds when the shake moves, so a
// map view that went away is never reached.
void PopupToProvider(float x, float y) {
    // The provider is looked up on each call because the shake outlives the command that started
    // it. Without a provider the offset is dropped.
    if (IEventScriptProvider* provider = EventCommandSeams::Current().ScriptProvider())
        provider->SetPopupOffset(x, y);
}

std::int32_t PopupPattern(std::int32_t index) {
    // The index is worked out from script operands, so both ends are checked: with six entries, 0
    // to 5 pass, while -1 and 6 throw.
    if (index < 0 || index >= static_cast<std::int32_t>(ObjectScriptControlCommands::kPopupTable.size()))
        throw eng::IndexOutOfRangeException(fmt::format("The popup table has no entry {}", index));
    return ObjectScriptControlCommands::kPopupTable[static_cast<std::size_t>(index)];
}

// The field's control, both providers' switches, on or off.
void SetFieldControl(bool enabled) {
    // The two providers are tested separately, so one that is absent does not keep the other from
    // being switched.
    const EventCommandSeams& seams = EventCommandSeams::Current();
    if (IEventScriptProvider* provider = seams.ScriptProvider())
        provider->SetFieldControl(enabled);
    if (IEventObjectProvider* objects = seams.ObjectProvider()) {
        objects->SetControlA(enabled);
        objects->SetControlB(enabled);
    }
}

// Shared by WaitObjectScripts and the later frames of RunObjectScripts. It is the one place here
// that gives the field's control back, and it does so only after the last object script has
// stopped being runnable.
std::int32_t WaitForObjectScripts() {
    const ScriptRunSeams& runs = ScriptRunSeams::Current();
    if (runs.IsAnyObjectScriptRunnable())
        return 1;
    // RunObjectScripts leaves the control alone during a prefixed event, so the wait must not
    // switch it on either. The same test has to stand on both sides.
    if (runs.IsPrefixedEventActive())
        return 0;
    SetFieldControl(true);
    return 0;
}

}  // namespace

// Fetches the provider anew for each command, so the reference is meant for the call at hand and
// should not be kept over frames, when the map view may have changed.
IEventScriptProvider& ObjectScriptControlCommands::Provider(std::string_view command) {
    IEventScriptProvider* provider = EventCommandSeams::Current().ScriptProvider();
    if (provider == nullptr)
        throw ScriptException(fmt::format("{}: no map view is there to take the command", command));
    return *provider;
}

std::int32_t ObjectScriptControlCommands::ShowPopup(ScriptContext& context) {
    return GuardScriptCommand(context, "ShowPopup", [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        if (!ShakeController::HasInstance())
            throw ScriptException("ShowPopup: there is no field popup (shake controller) to open");
        ShakeController& popup = *ShakeController::Instance();
        // Set ahead of the open or close choice, so both paths run with this receiver in place.
        popup.SetReceiver(&PopupToProvider);
        // Closing needs ints 0 alone, as the other operands are read further down. The parked
        // request is dropped as well, so that it does not outlast the popup it belongs to.
        if (ops.Int(0) == 0) {
            popup.Stop();
            ShakeRequests::Instance().Clear();
            return 0;
        }
        // Ints 1 picks a pair of patterns and ints 2 steps within it. Ints 1 = 1 and ints 2 = 1
        // give index 2 + 1 = 3 and an interval of 1/30 / 2 = 1/60 second. With a single int the
        // index stays 0 and the interval 1/30.
        std::int32_t index = 0;
        float interval = kPopupInterval;
        if (ops.Ints.size() >= 2) {
            index = 2 * ops.Int(1);
            if (ops.Ints.size() >= 3) {
                const std::int32_t w = ops.Int(2);
                index += w;
                // For w = -1 the divisor w + 1 would be 0, so the plain interval is used. The
                // index still moves down by one: ints 1 = 1 with w = -1 gives 1.
                interval = w == -1 ? kPopupInterval : kPopupInterval / static_cast<float>(w + 1);
            }
        }
        // The factor multiplies the interval, so 2 turns 1/30 into 1/15 second and makes the steps
        // slower. A factor of 0 counts as not given, since it would bring the interval down to 0.
        if (!ops.Floats.empty() && ops.Float(0) != 0.0)
            interval *= static_cast<float>(ops.Float(0));
        const std::int32_t pattern = PopupPattern(index);
        // The keep flag is read before the popup opens, so a missing one changes nothing.
        const bool keep = ops.Int(4) != 0;
        popup.Start(pattern, interval);
        // The parked request gets the same pattern and final interval as the running popup, so
        // both describe the same shake. Without the flag an older request is cleared, or it would
        // stay behind for a popup that has since been replaced.
        if (keep) {
            ShakeRequests::Instance().Set(&PopupToProvider, pattern, interval);
            return 0;
        }
        ShakeRequests::Instance().Clear();
        return 0;
    });
}

std::int32_t ObjectScriptControlCommands::RunObjectScripts(ScriptContext& context) {
    // Frames after the first only wait: the operands are not read again, and the pending action
    // and the start do not run a second time.
    if (!context.IsFirstFrame())
        return WaitForObjectScripts();
    return GuardScriptCommand(context, "RunObjectScripts", [&] {
        // Read before the pending action, so a failing operand read stops the command before it
        // has changed anything.
        const bool noWait = context.GetInstructionOperands().Int(0) == 1;
        try {
            if (const std::function<void()>& pending = EventHookHolder::Current().PendingAction)
                pending();
            // The inner try keeps a warning from the start apart from errors: after it the command
            // goes on to the control switch and its normal return value. A ScriptException raised
            // by the pending action or the start reaches the outer catch and ends the command
            // before the control is switched off.
            try {
                ScriptRunSeams::Current().StartLoadedObjectScripts();
            } catch (const ScriptWarningException& warning) {
                // Nothing loaded: the wait has nothing to wait for and ends on the next frame.
                eng::Debug::LogWarningFormat("RunObjectScripts at {}: {}", context.GetPc(), warning.what());
            }
            if (!ScriptRunSeams::Current().IsPrefixedEventActive())
                SetFieldControl(false);
            // With ints 0 = 1 the command is over while the control is still off, so the script
            // needs a later WaitObjectScripts to get it back.
            return noWait ? 0 : 1;
        } catch (const ScriptException& error) {
            eng::Debug::LogWarningFormat("RunObjectScripts at {}: {}", context.GetPc(), error.what());
            return 0;
        }
    });
}

std::int32_t ObjectScriptControlCommands::WaitObjectScripts(ScriptContext& /*context*/) {
    return WaitForObjectScripts();
}

std::int32_t ObjectScriptControlCommands::StartObjectScript(ScriptContext& context) {
    return GuardScriptCommand(context, "StartObjectScript", [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        // This fills a slot through LoadObjectScript; the loaded scripts are started by
        // RunObjectScripts, which therefore has to come later in the script.
        ScriptRunSeams::Current().LoadObjectScript(ops.Int(0), ops.Int(1), ops.Int(2));
        return 0;
    });
}

std::int32_t ObjectScriptControlCommands::RunUiRoutine(ScriptContext& context) {
    // The first frame returns 1 without asking, so the command takes at least two frames even if
    // the routine is over at once.
    if (!context.IsFirstFrame())
        return UiRoutineFacade::Instance().IsRunning() ? 1 : 0;
    return GuardScriptCommand(context, "RunUiRoutine", [&] {
        UiRoutineFacade::Instance().Start(context.GetInstructionOperands().Int(0) == 0);
        return 1;
    });
}

std::int32_t ObjectScriptControlCommands::SetObjectValue(ScriptContext& context) {
    return GuardScriptCommand(context, "SetObjectValue", [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        IEventObjectProvider* objects = EventCommandSeams::Current().ObjectProvider();
        if (objects == nullptr)
            throw ScriptException("SetObjectValue: no map view holds the objects");
        // Any non-zero ints 2 counts as true.
        objects->SetObjectValue(ops.Int(0), ops.Int(1), ops.Int(2) != 0);
        return 0;
    });
}

std::int32_t ObjectScriptControlCommands::SetObjectTarget(ScriptContext& context) {
    return GuardScriptCommand(context, "SetObjectTarget", [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        IEventObjectProvider* objects = EventCommandSeams::Current().ObjectProvider();
        if (objects == nullptr)
            throw ScriptException("SetObjectTarget: no map view holds the objects");
        // The pair call takes the operands in reverse: ints 3, 7 become SetTargetPair(7, 3), while
        // ints 1, 7 become SetTargetSingle(7).
        if (ops.Int(0) == 1)
            objects->SetTargetSingle(ops.Int(1));
        else
            objects->SetTargetPair(ops.Int(1), ops.Int(0));
        return 0;
    });
}

std::int32_t ObjectScriptControlCommands::ApplyFieldSetting(ScriptContext& context) {
    return GuardScriptCommand(context, "ApplyFieldSetting", [&] {
        Provider(kApplyFieldSetting).ApplyFieldSetting(context.GetInstructionOperands().Int(0));
        return 0;
    });
}

// Like the two field actions below, this reads no operands and runs outside GuardScriptCommand, so
// the exception for a missing provider leaves the command just as Provider threw it.
std::int32_t ObjectScriptControlCommands::ClearFieldSetting(ScriptContext& /*context*/) {
    Provider(kClearFieldSetting).ClearFieldSetting();
    return 0;
}

std::int32_t ObjectScriptControlCommands::FieldActionA(ScriptContext& /*context*/) {
    Provider(kFieldActionA).FieldActionA();
    return 0;
}

std::int32_t ObjectScriptControlCommands::FieldActionB(ScriptContext& /*context*/) {
    Provider(kFieldActionB).FieldActionB();
    return 0;
}

std::int32_t ObjectScriptControlCommands::EnableFieldFeature(ScriptContext& context) {
    return GuardScriptCommand(context, "EnableFieldFeature", [&] {
        // The second argument is fixed to true, so this command can only switch a feature on.
        Provider(kEnableFieldFeature).EnableFieldFeature(context.GetInstructionOperands().Int(0), true);
        return 0;
    });
}

std::int32_t ObjectScriptControlCommands::SetFieldFeatureFlag(ScriptContext& context) {
    return GuardScriptCommand(context, "SetFieldFeatureFlag", [&] {
        Provider(kSetFieldFeatureFlag).SetFieldFeatureFlag(context.GetInstructionOperands().Int(0) == 0);
        return 0;
    });
}

std::int32_t ObjectScriptControlCommands::ShowTextPanel(ScriptContext& context) {
    return GuardScriptCommand(context, "ShowTextPanel", [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        // Every operand is read before the panel is asked.
        const std::int32_t flag = ops.Int(0);
        const std::int32_t a = ops.Int(1);
        const std::int32_t b = ops.Int(2);
        const std::int32_t c = ops.Int(3);
        const auto seconds = static_cast<float>(ops.Float(0));
        // Empty texts are left out and the rest move up: "A", "", "B" reach the panel as two
        // texts, so a text's place there need not match its operand number.
        std::vector<std::string> texts;
        for (const std::string& text : ops.Texts)
            if (!text.empty())
                texts.push_back(text);
        // The order of the codes is fixed. Ints 1 = 0, ints 2 = 1 and ints 3 = 1 give 3, 13, 8,
        // 12, 11; ints 1 = 1 with the other two at 0 gives just 3. The tests are for exact values,
        // so ints 2 = 2 adds nothing.
        std::vector<std::int32_t> codes{3};
        if (a == 0)
            codes.push_back(13);
        if (b == 1)
            codes.push_back(8);
        if (c == 1) {
            codes.push_back(12);
            codes.push_back(11);
        }
        Provider(kShowTextPanel).ShowTextPanel(seconds, codes, texts, flag == 0);
        return 0;
    });
}

std::int32_t ObjectScriptControlCommands::ShowPicture(ScriptContext& context) {
    return GuardScriptCommand(context, "ShowPicture", [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        const eng::Vector2 position{static_cast<float>(ops.Int(2)), static_cast<float>(ops.Int(3))};
        // Checked before the layer is worked out and before the provider is called, so a bad index
        // leaves the picture as it was.
        const std::int32_t tableIndex = ops.Int(5);
        if (tableIndex < 0 || tableIndex >= static_cast<std::int32_t>(kPictureTable.size()))
            throw eng::IndexOutOfRangeException(fmt::format("The picture table has no entry {}", tableIndex));
        const std::int32_t value = kPictureTable[static_cast<std::size_t>(tableIndex)];
        std::int32_t layer = 0;
        // A given layer is shifted by 8, so ints 4 = 3 means layer 11. Since 0 stands for the
        // default object's layer, layer 8 itself cannot be asked for by number.
        if (ops.Int(4) != 0) {
            layer = ops.Int(4) + 8;
        } else {
            IEventObjectProvider* objects = EventCommandSeams::Current().ObjectProvider();
            eng::GameObject* player = objects != nullptr ? objects->GetDefaultObject() : nullptr;
            if (player == nullptr)
                throw eng::NullReferenceException("ShowPicture: no default object gives the picture's layer");
            layer = player->layer();
        }
        Provider(kShowPicture).SetPicture(ops.Int(0), true, ops.Int(1), position, layer, value);
        return 0;
    });
}

std::int32_t ObjectScriptControlCommands::HidePicture(ScriptContext& context) {
    return GuardScriptCommand(context, "HidePicture", [&] {
        // Hiding uses the same provider call as showing, with the visible flag off. Only the id is
        // read; the kind is passed as -1, and position, layer and table value are passed as absent
        // instead of as zeros, which would be real values.
        Provider(kHidePicture)
            .SetPicture(context.GetInstructionOperands().Int(0), false, -1, std::nullopt, std::nullopt,
                        std::nullopt);
        return 0;
    });
}

}  // namespace game
