#include "game/data/master/RecordColumnArena.h"

#include <algorithm>

namespace game {

namespace {

// The block a request past the reserved room starts: large enough that a table read without a reserve
// still takes few blocks.
constexpr std::size_t kSpareBlock = 4096;

}  // namespace

template <class T>
void RecordColumnArena::Blocks<T>::Add(std::size_t count) {
    // Value-initialised: ints 0, texts empty.
    blocks.push_back(std::make_unique<T[]>(count));
    next = blocks.back().get();
    left = count;
}

template <class T>
T* RecordColumnArena::Blocks<T>::Take(std::size_t count) {
    if (count == 0)
        return nullptr;
    if (count > left)
        Add(std::max(count, kSpareBlock));
    T* const taken = next;
    next += count;
    left -= count;
    return taken;
}

void RecordColumnArena::Reserve(std::size_t ints, std::size_t strings) {
    if (ints > ints_.left)
        ints_.Add(ints);
    if (strings > strings_.left)
        strings_.Add(strings);
}

std::int32_t* RecordColumnArena::TakeInts(std::size_t count) {
    return ints_.Take(count);
}

std::string* RecordColumnArena::TakeStrings(std::size_t count) {
    return strings_.Take(count);
}

void RecordColumnArena::Clear() {
    ints_ = {};
    strings_ = {};
}

}  // namespace game
