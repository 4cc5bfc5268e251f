#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace game {

// The camera commands event scripts issue to the field, by number: the event side registers what each number
// does; Run plays one. A number nothing is registered for is warned about and changes nothing. Main thread
// only.
class CameraScript {
public:
    using Script = std::function<void()>;

    // Registers (or replaces) the script of the number; null removes it.
    void Set(std::int32_t number, Script script);
    bool Has(std::int32_t number) const { return scripts_.contains(number); }
    // Runs the script of the number; false (with a warning) when there is none.
    bool Run(std::int32_t number) const;
    void Dispose() { scripts_.clear(); }

private:
    std::map<std::int32_t, Script> scripts_;
};

}  // namespace game
