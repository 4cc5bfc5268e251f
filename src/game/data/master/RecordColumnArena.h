#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The column storage of the records of one table: their int and text columns carved from a few large
// blocks in place of two allocations per record. The blocks live as long as the arena; nothing is given
// back before (a record replaced by a later line of the same id leaves its columns unused).
class RecordColumnArena {
public:
    // Room for this many columns of each kind in one block each (the table's line count times its column
    // counts); later requests past it take blocks of their own.
    void Reserve(std::size_t ints, std::size_t strings);
    // `count` ints, every one 0; null for none.
    std::int32_t* TakeInts(std::size_t count);
    // `count` texts, every one empty; null for none.
    std::string* TakeStrings(std::size_t count);
    // Drops every block (no record may still point into them).
    void Clear();

private:
    template <class T>
    struct Blocks {
        std::vector<std::unique_ptr<T[]>> blocks;
        T* next = nullptr;
        std::size_t left = 0;
        T* Take(std::size_t count);
        void Add(std::size_t count);
    };
    Blocks<std::int32_t> ints_;
    Blocks<std::string> strings_;
};

}  // namespace game
