#pragma once

#include <string>
#include <vector>

namespace game {

// Three flags and two lists of flags, with a text form.
class FlagListRecord {
public:
    FlagListRecord(bool a, bool b, bool c, std::vector<bool> first, std::vector<bool> second)
        : flagA(a), flagB(b), flagC(c), firstFlags(std::move(first)), secondFlags(std::move(second)) {}

    bool flagA;
    bool flagB;
    bool flagC;
    std::vector<bool> firstFlags;
    std::vector<bool> secondFlags;

    // The flag at the position. Position -1 writes an error line through the thread-safe log and answers
    // false; any other position outside the list is an IndexOutOfRangeException naming it.
    bool GetFirst(int position) const;
    bool GetSecond(int position) const;

    // "True" or "False" for each flag; each list's flags joined by ",".
    std::string ToString() const;
};

}  // namespace game
