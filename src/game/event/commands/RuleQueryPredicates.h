#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace game {

// A test of one entry of an id-keyed table against a set of ids: true when the set holds the entry's key and
// the entry has a value whose flag is set; false for a key outside the set or an entry without a value. The
// value type names its flag through the member pointer.
template <class Value, bool Value::*Flag>
class KeyedEntryPredicate {
public:
    explicit KeyedEntryPredicate(std::vector<std::int32_t> ids) : ids_(std::move(ids)) {}

    bool operator()(std::int32_t key, const Value* value) const {
        return value != nullptr && value->*Flag && std::find(ids_.begin(), ids_.end(), key) != ids_.end();
    }

    const std::vector<std::int32_t>& Ids() const { return ids_; }

private:
    std::vector<std::int32_t> ids_;
};

// The game-rule queries' predicates that hold no state: one holder, made on first use, and each predicate
// made once on first use and handed to every later query.
class RuleQueryPredicates {
public:
    static RuleQueryPredicates& Instance() {
        static RuleQueryPredicates holder;
        return holder;
    }

    // The predicate of a stateless test, made once per test type.
    template <class Predicate>
    const Predicate& Get() {
        static const Predicate predicate{};
        return predicate;
    }

private:
    RuleQueryPredicates() = default;
};

}  // namespace game
