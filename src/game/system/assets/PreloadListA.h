#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace game {

// The assets a grouped preload asked for, one per group value: the preload stores them here once they have
// loaded, and screens wait on the load check before they use them. One per engine; main thread only.
class PreloadListA {
public:
    struct Entry {
        std::int32_t recordId = 0;
        std::string group;
        std::string name;
    };
    using Entries = std::map<std::int32_t, Entry>;

    static PreloadListA& Instance();

    void SetEntries(Entries entries) { entries_ = std::move(entries); }
    const Entries& entries() const { return entries_; }
    // Every entry's asset is loaded (true without entries).
    bool IsLoaded() const;
    // The first entry whose asset can never arrive (the registry lacks it, or it is neither loaded nor
    // loading), as "group/name"; empty when none. A wait on IsLoaded ends with this.
    std::string FailedEntry() const;

private:
    Entries entries_;
};

}  // namespace game
