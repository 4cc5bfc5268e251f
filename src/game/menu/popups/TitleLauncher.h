#pragma once

#include <cstdint>

namespace game {

// What the grouped title menu launches its three other scenes through (commands 6, 7 and 8): the three
// openings, a done flag the menu watches, a value and the switch that closes it once done.
class TitleLauncher {
public:
    virtual ~TitleLauncher() = default;
    virtual void OpenFirst() = 0;
    virtual void OpenSecond() = 0;
    virtual void OpenThird() = 0;
    virtual void SetActive(bool active) = 0;
    virtual bool IsDone() const = 0;
    virtual std::int32_t Value() const = 0;
};

}  // namespace game
