// A user's program on Kestrel's libraries: the include folders and C++20 come with kestrel_game.
#include <cstdio>

#include "game/core/MathUtil.h"

int main() {
    std::printf("%d\n", game::MathUtil::Gcd(1920, 1080));
    return 0;
}
