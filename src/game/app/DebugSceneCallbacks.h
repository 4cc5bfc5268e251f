#pragma once

#include <functional>
#include <utility>

namespace game {

class MasterRecord;

// The developer scene's small callbacks: a pair's value, and the test whether a record links to a captured
// one (its int 3 is the captured record's id, int 0). The stateless one is made once and kept.
class DebugSceneCallbacks {
public:
    using RecordPredicate = std::function<bool(const MasterRecord*)>;

    template <class K, class V>
    static const V& SelectPairValue(const std::pair<K, V>& pair) {
        return pair.second;
    }
    // A missing record, captured or tested, is a NullReferenceException when the test runs.
    static RecordPredicate IsLinkedToCaptured(const MasterRecord* captured);
};

}  // namespace game
