#pragma once

#include <cstdint>
#include <vector>

namespace game {

// A bank of one-bit flags: flag n is bit n mod 32 (least significant first) of word n / 32. The bank keeps
// BitCount / 8 words, rounded up, of which only the first BitCount / 32 ever carry flags: saved games hold
// all of them, so the size stays as it is.
class FlagBank {
public:
    // 32 flags.
    FlagBank() : FlagBank(32) {}
    explicit FlagBank(std::int32_t bitCount);

    bool IsValid(std::int32_t n) const { return n >= 0 && n < bitCount_; }
    // IndexOutOfRangeException naming the flag outside 0 .. BitCount - 1. Scripts test and set flags on
    // every other command: both stay in the caller.
    bool Get(std::int32_t n) const {
        Check(n);
        return (words_[static_cast<std::size_t>(n / 32)] >> (n % 32) & 1u) != 0;
    }
    void Set(std::int32_t n, bool value) {
        Check(n);
        std::uint32_t& word = words_[static_cast<std::size_t>(n / 32)];
        const std::uint32_t bit = 1u << (n % 32);
        word = value ? (word | bit) : (word & ~bit);
    }
    void Clear();
    // Clears every word and copies the given words to the front; ArgumentException (nothing changed) when
    // there are more words than the bank has.
    void CopyFrom(const std::vector<std::uint32_t>& words);

    std::int32_t BitCount() const { return bitCount_; }
    const std::vector<std::uint32_t>& Words() const { return words_; }

private:
    void Check(std::int32_t n) const {
        if (!IsValid(n)) [[unlikely]]
            ThrowOutside(n);
    }
    [[noreturn]] void ThrowOutside(std::int32_t n) const;

    std::int32_t bitCount_;
    std::vector<std::uint32_t> words_;
};

}  // namespace game
