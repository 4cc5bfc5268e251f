#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class LogListView;

// Counts how often each command record id comes up and writes a report into a debug log view: the total,
// then one line per id with its command's name, its count and its share in percent, between separator
// lines. Counts only; it changes nothing. Main thread only.
class OccurrenceCounter : public eng::MonoBehaviour {
public:
    static constexpr const char* kTotalLabel = "Total: ";
    static constexpr const char* kSeparator = "----------------";

    void Clear() { counts.clear(); }
    void Count(std::int32_t id) { ++counts[id]; }
    // Nothing without a log view.
    void Report();
    // One id's report line.
    static std::string FormatLine(std::int32_t id, const std::string& name, std::int32_t count,
                                  float percent);

    std::string TypeName() const override { return "OccurrenceCounter"; }

    // Scene setting.
    eng::Ref<LogListView> logView;
    // By id, in ascending order.
    std::map<std::int32_t, std::int32_t> counts;
};

}  // namespace game
