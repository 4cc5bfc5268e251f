#include "game/core/common/ScreenUtil.h"

#include <cstdint>
#include <utility>

#include "engine/platform/Screen.h"

namespace game {

int ScreenUtil::Gcd(int a, int b) {
    // In 64 bits, so that no pair of ints can overflow the remainder (the smallest int by -1).
    std::int64_t x = a;
    std::int64_t y = b;
    if (x < y)
        std::swap(x, y);
    while (y != 0) {
        const std::int64_t r = x % y;
        x = y;
        y = r;
    }
    return static_cast<int>(x);
}

bool ScreenUtil::IsAspect(int w, int h) {
    const int width = eng::Screen::width();
    const int height = eng::Screen::height();
    const int g = Gcd(width, height);
    if (g == 0)
        return false;
    return w == width / g && h == height / g;
}

bool ScreenUtil::IsNarrowerThan4x3() {
    return eng::Screen::width() * 3 < eng::Screen::height() * 4;
}

bool ScreenUtil::IsWiderThan21x9() {
    return eng::Screen::height() * 21 < eng::Screen::width() * 9;
}

}  // namespace game
