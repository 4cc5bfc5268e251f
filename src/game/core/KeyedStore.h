#pragma once

#include <map>

namespace game {

// A store of values by key whose look-up answers the value type's default for a key it lacks.
template <class Key, class Value>
class KeyedStore {
public:
    std::map<Key, Value>& GetStore() { return store_; }
    const std::map<Key, Value>& GetStore() const { return store_; }

    void Set(const Key& key, Value value) { store_[key] = std::move(value); }
    bool TryGetValue(const Key& key, Value& value) const {
        const auto it = store_.find(key);
        if (it == store_.end())
            return false;
        value = it->second;
        return true;
    }
    Value TryGet(const Key& key) const {
        Value value{};
        return TryGetValue(key, value) ? value : Value{};
    }

private:
    std::map<Key, Value> store_;
};

}  // namespace game
