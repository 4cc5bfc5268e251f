/*
 * Builds one record and passes it by const reference in direct calls, first to the target's
 * receivers and then to the registry's, so the receivers have finished with it when Send returns.
 */
#include "game/field/messages/FieldMessage.h"

#include <utility>

#include "game/field/messages/FieldMessageRecord.h"
#include "game/field/messages/IFieldMessageReceiver.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

std::int32_t FieldMessage::Send(IFieldMessageTarget* target, std::string name, std::string data,
                                std::int32_t number, bool toReceivers, bool broadcast,
                                std::vector<std::string> list) {
    const FieldMessageRecord message{std::move(name), std::move(data), number, std::move(list)};
    std::int32_t reached = 0;
    if (toReceivers && target != nullptr) {
        for (IFieldMessageReceiver* receiver : target->GetMessageReceivers()) {
            if (receiver != nullptr) {
                receiver->ReceiveFieldMessage(message);
                ++reached;
            }
        }
    }
    // With both flags set, a receiver that is one of the target's two and also registered takes
    // the message twice and counts twice in the answer.
    if (broadcast) {
        // A new list: a receiver may register or unregister members while it takes the message.
        for (IFieldMessageReceiver* receiver :
             ObjectGroupRegistry::Instance().GetAllOfType<IFieldMessageReceiver>()) {
            receiver->ReceiveFieldMessage(message);
            ++reached;
        }
    }
    return reached;
}

}  // namespace game
