/*
 * Sizes, clears and bulk-loads a bank's words; the single-flag reads and writes are inline in the
 * header and come here only to throw.
 */
#include "game/state/script/FlagBank.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"

namespace game {

FlagBank::FlagBank(std::int32_t bitCount) : bitCount_(bitCount) {
    if (bitCount < 0)
        throw eng::ArgumentOutOfRangeException("A flag bank cannot hold " + std::to_string(bitCount) +
                                               " flags");
    // 1024 flags give (1024 + 7) / 8 = 128 words, although flag 1023 sits in word 31.
    words_.assign(static_cast<std::size_t>((bitCount + 7) / 8), 0u);
}

void FlagBank::ThrowOutside(std::int32_t n) const {
    throw eng::IndexOutOfRangeException("Flag " + std::to_string(n) + " is outside 0.." +
                                        std::to_string(bitCount_ - 1));
}

void FlagBank::Clear() {
    std::fill(words_.begin(), words_.end(), 0u);
}

void FlagBank::CopyFrom(const std::vector<std::uint32_t>& words) {
    if (words.size() > words_.size())
        throw eng::ArgumentException("A flag bank of " + std::to_string(words_.size()) +
                                     " words cannot take " + std::to_string(words.size()));
    // Zeroing first means a shorter input leaves zeros after its last word, not the former flags.
    Clear();
    std::copy(words.begin(), words.end(), words_.begin());
}

}  // namespace game
