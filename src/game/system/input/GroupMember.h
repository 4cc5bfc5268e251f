#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/MonoBehaviour.h"

namespace game {

// A scene component that takes part in the object group registry's group-wide switching: it reports the
// category bits of the groups it belongs to and is told when it becomes active or stops being active, when
// one of the three broadcast signals goes out and when an action is handed to every active member. Every
// operation but the category mask does nothing unless a member class gives it a body.
class GroupMember : public eng::MonoBehaviour {
public:
    using Action = std::function<void(GroupMember&)>;

    virtual std::int32_t GetCategoryMask() const = 0;
    virtual void ReceiveSignal1() {}
    virtual void ReceiveSignal2() {}
    virtual void ReceiveSignal3() {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    // Once, when the member enters the registry's list of every member.
    virtual void OnRegistered() {}
    // An action to run on or with the member.
    virtual void Accept(const Action& action) {
        if (action)
            action(*this);
    }

    // The id of the data record a keyed member carries (non-zero when set); none for a member without a
    // data record. The registry keeps one member per id.
    virtual std::optional<std::int32_t> GetKeyedRecordId() const { return std::nullopt; }

protected:
    GroupMember() = default;
};

// A group member that carries a data record; the record's id tells duplicates apart.
class KeyedGroupMember : public GroupMember {
public:
    // Zero or less: no record.
    std::int32_t recordId = 0;
    bool hasRecord = false;

    std::optional<std::int32_t> GetKeyedRecordId() const override {
        if (!hasRecord)
            return std::nullopt;
        return recordId;
    }

protected:
    KeyedGroupMember() = default;
};

}  // namespace game
