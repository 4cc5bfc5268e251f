/*
 * Ties a script to one object: Resume turns the stored object id into a bound object, and commands
 * are searched in the base table before the object table, so a base command wins a shared name.
 */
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
    // The base Resume has already set Runnable, so this must come after it.
    if (!boundObject_)
        State.SetValue(ScriptRunStateValue::kIdle);
}

const ScriptContext::DispatchTables& ObjectScriptContext::CommandTables() const {
    static const DispatchTables tables{&BaseScriptCommands::Table(), &ObjectScriptCommands::Table()};
    return tables;
}

void ObjectScriptContext::ResetRuntime() {
    ScriptContext::ResetRuntime();
    slotNumber_ = 0;
    objectId_ = 0;
}

}  // namespace game
