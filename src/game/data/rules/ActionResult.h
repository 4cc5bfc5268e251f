#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class MasterRecord;

// The value one battle computation hands back: an amount, what kind of outcome it is, a sub value, the
// records that go with it (conditions that took hold, records of a keyed effect) and whether the amount may
// exceed the game's damage cap; a second amount with a kind of its own beside it. The appliers read it back
// to change HP and MP, to log and to show numbers. BasicActionResult is the implementation.
class ActionResult {
public:
    using Records = std::vector<const MasterRecord*>;

    virtual ~ActionResult() = default;

    // value (capped unless uncapped), kind, sub value; the non-null records of the sequence (which may be
    // null) are appended to the list.
    virtual void Set(std::int32_t value, std::int32_t kind, std::int32_t subValue, const Records* records,
                     bool uncapped) = 0;
    virtual void SetSecond(std::int32_t value, std::int32_t kind, bool uncapped) = 0;
    virtual void CopyFrom(const ActionResult& other) = 0;
    // The amount; an amount stored uncapped is capped for a caller that does not allow over-cap values.
    virtual std::int32_t GetValue(bool allowOverCap) const = 0;
    // The amount as given, without the cap.
    virtual void SetValue(std::int32_t value) = 0;
    virtual std::int32_t GetKind() const = 0;
    virtual std::int32_t GetSubValue() const = 0;
    virtual const Records& GetList() const = 0;
    // The list object itself, for a copy that shares it.
    virtual std::shared_ptr<Records> ShareList() const = 0;
    virtual bool IsUncapped() const = 0;
    // Appends every entry of the other's list.
    virtual void AddListOf(const ActionResult& other) = 0;
    virtual std::int32_t GetSecondValue(bool allowOverCap) const = 0;
    virtual std::int32_t GetSecondKind() const = 0;
};

}  // namespace game
