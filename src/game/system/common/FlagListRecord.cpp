/*
 * Reads single flags out of two lists with one shared position check, and writes the whole record
 * as text. Both getters go through FlagAt, passing the list's name so that a log line or exception
 * tells which list was asked.
 */
#include "game/system/common/FlagListRecord.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/system/common/FlagText.h"
#include "game/system/threading/ThreadSafeLog.h"

namespace game {

namespace {
bool FlagAt(const std::vector<bool>& flags, int position, const char* list) {
    // Must come before the range test, which would throw for -1 too.
    if (position == -1) {
        ThreadSafeLog::Error(fmt::format("FlagListRecord: no position given for the {} flags", list));
        return false;
    }
    // With three flags, positions 0 to 2 pass while 3 and -2 throw; an empty list throws for 0.
    if (position < 0 || static_cast<std::size_t>(position) >= flags.size())
        throw eng::IndexOutOfRangeException(fmt::format(
            "FlagListRecord: the {} flags have no position {} (of {})", list, position, flags.size()));
    return flags[static_cast<std::size_t>(position)];
}
}  // namespace

bool FlagListRecord::GetFirst(int position) const {
    return FlagAt(firstFlags, position, "first");
}

bool FlagListRecord::GetSecond(int position) const {
    return FlagAt(secondFlags, position, "second");
}

std::string FlagListRecord::ToString() const {
    return fmt::format("FlagListRecord(a: {}, b: {}, c: {}, first: [{}], second: [{}])", FlagText::Of(flagA),
                       FlagText::Of(flagB), FlagText::Of(flagC), FlagText::Join(firstFlags),
                       FlagText::Join(secondFlags));
}

}  // namespace game
