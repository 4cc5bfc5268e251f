/*
 * Runs the script commands that open a choice, fill a message variable, move items and start a
 * field object's event. The answers tell the interpreter what comes next: 0 goes on, 1 calls the
 * command again next frame, 3 waits without using up the first frame. The choice and the object
 * event span frames: they do their opening work while IsFirstFrame holds, then poll
 * ChoicePresenter or the map transfer handler on later calls. Operands are read inside
 * GuardScriptCommand, so a failure there is tied to the command's name and context.
 */
#include "game/event/commands/MessageItemCommands.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/event/commands/MessageScriptCommands.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/events/MapTransferHandler.h"
#include "game/state/party/PartyRules.h"
#include "game/state/script/ScriptException.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"
#include "game/ui/message/ChoicePresenter.h"

namespace game {

namespace {

bool ChoiceMessagesReady() {
    return EventCommandSeams::Current().MessageReady();
}

// The command after the current one; empty past the end of the program.
std::string_view CommandAfterChoice(const ScriptContext& context) {
    const auto& program = context.GetProgram();
    const std::size_t next = static_cast<std::size_t>(context.GetPc()) + 1;
    // The sign test is needed besides the size test: a pc of -1 wraps round to next = 0, which
    // would pass as a valid index.
    if (program == nullptr || context.GetPc() < 0 || next >= program->size())
        return {};
    return (*program)[next].Command;
}

// Maps int operand 0 through kWindowKinds: 1 gives kind 1 and 4 gives kind 6, while a missing,
// zero or negative operand gives the default 4. From 5 up the value is past the table and throws.
std::int32_t ChoiceWindowKind(const ScriptOperands& operands) {
    if (operands.Ints.empty() || operands.Ints[0] <= 0)
        return MessageItemCommands::kDefaultWindowKind;
    const auto index = static_cast<std::size_t>(operands.Ints[0]);
    if (index >= MessageItemCommands::kWindowKinds.size())
        throw eng::IndexOutOfRangeException(fmt::format("window kind {} is not one of 0 to {}", index,
                                                        MessageItemCommands::kWindowKinds.size() - 1));
    return MessageItemCommands::kWindowKinds[index];
}

}  // namespace

std::int32_t MessageItemCommands::OpenChoiceWindow(ScriptContext& context) {
    // Tested before IsFirstFrame, so a wait here leaves the opening branch still to run once
    // messages are ready.
    if (!ChoiceMessagesReady())
        return 3;
    ChoicePresenter& presenter = ChoicePresenter::Instance();
    if (context.IsFirstFrame()) {
        return GuardScriptCommand(context, "OpenChoiceWindow", [&context, &presenter]() -> std::int32_t {
            const ScriptOperands& operands = context.GetInstructionOperands();
            // Worked out before the branch, so an operand 0 above 4 throws even for a choice list,
            // which otherwise ignores this kind and opens with kListKind.
            const std::int32_t kind = ChoiceWindowKind(operands);
            if (operands.Texts.empty() || operands.Texts[0].empty()) {
                presenter.ShowMarker(kind, operands.Int(2));
                return 1;
            }
            std::vector<std::string> texts;
            texts.reserve(kListTexts);
            // All six texts are fetched before Show, so a missing operand throws with no list
            // opened.
            for (std::size_t n = 0; n < kListTexts; ++n)
                texts.push_back(MessageTable::Instance()->Get(operands.Text(n), true));
            presenter.Show(kListKind, texts);
            return 1;
        });
    }
    if (presenter.IsOpen())
        return 1;
    // A message right after the choice goes on in the window still open.
    if (CommandAfterChoice(context) == MessageScriptCommands::kShowMessageCommand)
        return 0;
    MessageScriptCommands::CloseWindow();
    return 0;
}

std::int32_t MessageItemCommands::SetMessageVariable(ScriptContext& context) {
    if (!ChoiceMessagesReady())
        return 3;
    GuardScriptCommand(context, "SetMessageVariable", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        MessageTable& messages = *MessageTable::Instance();
        // Tags are stripped before storing, so the source message's markup does not travel into
        // the variable.
        messages.SetVariable(operands.Text(0), TextMarkup::StripTags(messages.Get(operands.Text(1), true)));
    });
    return 0;
}

std::int32_t MessageItemCommands::GiveItem(ScriptContext& context) {
    GuardScriptCommand(context, "GiveItem", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        PartyRules::AddItemById(operands.Int(0), operands.Int(1));
    });
    return 0;
}

std::int32_t MessageItemCommands::TakeItem(ScriptContext& context) {
    GuardScriptCommand(context, "TakeItem", [&context] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        PartyRules::RemoveItemById(operands.Int(0), operands.Int(1));
    });
    return 0;
}

std::int32_t MessageItemCommands::RunFieldObjectEvent(ScriptContext& context) {
    const EventCommandSeams& seams = EventCommandSeams::Current();
    MapTransferHandler* handler = seams.TransferHandler();
    // Tested on every call, not just the first, because the polling below goes through the handler
    // too.
    if (handler == nullptr)
        throw ScriptException("RunFieldObjectEvent: no field takes a field object's event");
    if (!context.IsFirstFrame())
        return handler->IsObjectEventActive() ? 1 : 0;
    GuardScriptCommand(context, "RunFieldObjectEvent", [&context, &seams, handler] {
        const ScriptOperands& operands = context.GetInstructionOperands();
        const std::int32_t id = operands.Int(0);
        // Just the value 1 turns the flag off; 0 and 2 both leave it on. Int operand 1 is not
        // read.
        const bool flagB = operands.Int(2) != 1;
        IEventObjectProvider* objects = seams.ObjectProvider();
        eng::GameObject* object = nullptr;
        // Without a provider the object stays null and is handed to the handler that way.
        if (objects != nullptr)
            object = id != 0 ? objects->GetObject(id) : objects->GetDefaultObject();
        handler->BeginObjectEvent(object, true, flagB);
    });
    return 1;
}

}  // namespace game
