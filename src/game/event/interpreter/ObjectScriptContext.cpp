#include "game/event/interpreter/ObjectScriptContext.h"

#include "game/event/interpreter/BaseScriptCommands.h"
#include "game/event/interpreter/ObjectScriptCommands.h"

namespace game {

ObjectScriptContext::ObjectScriptContext(std::int32_t slotNumber) {
    Kind = kObjectKind;
    Index = slotNumber;
}

void ObjectScriptContext::Resume() {
    ScriptContext::Resume();
    boundObject_ = binder_ != nullptr ? binder_->BindAndShow(objectId_) : eng::Ref<eng::Object>();
    if (!boundObject_)
        State.SetValue(ScriptRunStateValue::kIdle);
}

std::optional<std::int32_t> ObjectScriptContext::Execute() {
    static const DispatchTables tables{&BaseScriptCommands::Table(), &ObjectScriptCommands::Table()};
    return Dispatch(tables);
}

void ObjectScriptContext::ResetRuntime() {
    ScriptContext::ResetRuntime();
    slotNumber_ = 0;
    objectId_ = 0;
}

}  // namespace game
