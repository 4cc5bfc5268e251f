#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game::popups {

// The quantity popup a list screen asks how many copies to move: opened with the item's name, a caption and
// a message key, the most that may be chosen and the count owned; it answers the chosen quantity to the
// decide action, or runs the cancel action. The screen drives it with Update while it is open.
class IQuantityPopup {
public:
    using DecideAction = std::function<void(std::int32_t)>;
    using CancelAction = std::function<void()>;

    virtual ~IQuantityPopup() = default;

    virtual void Initialize() = 0;
    virtual void Open(const std::string& itemName, const std::string& captionKey,
                      const std::string& messageKey, std::int32_t maximum, std::int32_t count,
                      DecideAction onDecide, CancelAction onCancel) = 0;
    virtual void Close() = 0;
    virtual void Update() = 0;
};

}  // namespace game::popups
