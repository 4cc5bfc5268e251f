#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "game/event/interpreter/EventCommandFunc.h"

namespace game {

// A command's name with its hash worked out once, so that a context looking it up in several tables in turn
// hashes it once.
struct HashedCommandName {
    std::string_view name;
    std::size_t hash;

    explicit HashedCommandName(std::string_view text)
        : name(text), hash(std::hash<std::string_view>{}(text)) {}
};

struct CommandNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    std::size_t operator()(const HashedCommandName& key) const { return key.hash; }
};

struct CommandNameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    bool operator()(const HashedCommandName& a, std::string_view b) const { return a.name == b; }
    bool operator()(std::string_view a, const HashedCommandName& b) const { return a == b.name; }
};

// A table of command handlers by name: a hash map whose every change (and every table made or dropped) moves
// one shared counter on, so that an instruction may keep the handler it found as long as the counter has not
// moved (ScriptContext's dispatch). The tables are built at start-up and then only read, so in a running game
// the counter stands still; tests that stand a handler in for another move it. Main thread only.
class ScriptCommandTable
    : public std::unordered_map<std::string, EventCommandFunc, CommandNameHash, CommandNameEqual> {
    using Base = std::unordered_map<std::string, EventCommandFunc, CommandNameHash, CommandNameEqual>;

public:
    ScriptCommandTable() { Touch(); }
    ScriptCommandTable(std::initializer_list<value_type> entries) : Base(entries) { Touch(); }
    ScriptCommandTable(const ScriptCommandTable& other) : Base(other) { Touch(); }
    ScriptCommandTable& operator=(const ScriptCommandTable& other) {
        Base::operator=(other);
        Touch();
        return *this;
    }
    ~ScriptCommandTable() { Touch(); }

    // The counter's value now.
    static std::uint64_t Epoch() { return epoch_; }

    EventCommandFunc& operator[](const std::string& name) {
        Touch();
        return Base::operator[](name);
    }
    template <class... Args>
    std::pair<iterator, bool> emplace(Args&&... args) {
        Touch();
        return Base::emplace(std::forward<Args>(args)...);
    }
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const std::string& name, Args&&... args) {
        Touch();
        return Base::try_emplace(name, std::forward<Args>(args)...);
    }
    template <class Value>
    std::pair<iterator, bool> insert_or_assign(const std::string& name, Value&& value) {
        Touch();
        return Base::insert_or_assign(name, std::forward<Value>(value));
    }
    template <class... Args>
    auto insert(Args&&... args) {
        Touch();
        return Base::insert(std::forward<Args>(args)...);
    }
    template <class Key>
    auto erase(Key&& key) {
        Touch();
        return Base::erase(std::forward<Key>(key));
    }
    void clear() {
        Touch();
        Base::clear();
    }

private:
    static void Touch() { ++epoch_; }
    static inline std::uint64_t epoch_ = 0;
};

}  // namespace game
