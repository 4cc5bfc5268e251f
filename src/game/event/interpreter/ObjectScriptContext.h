#pragma once

#include <cstdint>

#include "game/event/interpreter/IScriptObjectBinder.h"
#include "game/event/interpreter/ScriptContext.h"

namespace game {

// A context that drives one map object: base and object commands. On Resume it binds its object through
// the binder; with no binder or no such object it goes Idle and its script never runs.
class ObjectScriptContext : public ScriptContext {
public:
    explicit ObjectScriptContext(std::int32_t slotNumber);

    void Resume() override;
    // Also clears the slot number and object id; the bound object stays.
    void ResetRuntime() override;
    const char* ClassName() const override { return "ObjectScriptContext"; }

    std::int32_t GetSlotNumber() const { return slotNumber_; }
    void SetSlotNumber(std::int32_t value) { slotNumber_ = value; }
    std::int32_t GetObjectId() const { return objectId_; }
    void SetObjectId(std::int32_t value) { objectId_ = value; }
    const eng::Ref<eng::Object>& GetBoundObject() const { return boundObject_; }
    void SetBoundObject(eng::Ref<eng::Object> value) { boundObject_ = value; }
    void SetBinder(IScriptObjectBinder* binder) { binder_ = binder; }

protected:
    const DispatchTables& CommandTables() const override;

private:
    std::int32_t slotNumber_ = 0;
    std::int32_t objectId_ = 0;
    eng::Ref<eng::Object> boundObject_;
    IScriptObjectBinder* binder_ = nullptr;
};

}  // namespace game
