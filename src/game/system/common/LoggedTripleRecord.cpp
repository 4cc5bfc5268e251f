/*
 * Stores both arguments, then logs the three texts from the member, because the parameter has
 * already been moved from.
 */
#include "game/system/common/LoggedTripleRecord.h"

#include <utility>

#include "game/system/threading/ThreadSafeLog.h"

namespace game {

LoggedTripleRecord::LoggedTripleRecord(TextTriple texts, std::any ref)
    : triple(std::move(texts)), reference(std::move(ref)) {
    ThreadSafeLog::Info("LoggedTripleRecord: " + triple.first + " / " + triple.second + " / " + triple.third);
}

}  // namespace game
