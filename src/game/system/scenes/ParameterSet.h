#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

namespace game {

// The named arguments a scene or screen is opened with: integers, texts and objects, each kind in its own
// table, so one key may name an integer and a text at once. Openers fill a set before the change; the
// opened scene reads it when it starts.
class ParameterSet {
public:
    ParameterSet() = default;

    // The key under which a set carries the id of what it opens.
    static constexpr const char* kIdKey = "id";
    // A set holding only the id.
    static std::shared_ptr<ParameterSet> CreateWithId(std::int32_t id) {
        auto parameters = std::make_shared<ParameterSet>();
        parameters->SetInt(kIdKey, id);
        return parameters;
    }

    // Each replaces an entry of the same key.
    void SetInt(const std::string& key, std::int32_t value) { integers_[key] = value; }
    void SetString(const std::string& key, std::string text) { strings_[key] = std::move(text); }
    void SetObject(const std::string& key, std::any object) { objects_[key] = std::move(object); }
    // An enumeration value, kept in the object table (read it back with Get<E>).
    template <class E>
    void SetFlag(const std::string& key, E value) {
        static_assert(std::is_enum_v<E>, "SetFlag takes an enumeration value");
        objects_[key] = value;
    }

    // The caller's default when the key is absent.
    std::int32_t GetInt(const std::string& key, std::int32_t fallback) const;
    // The empty text when the key is absent.
    const std::string& GetString(const std::string& key) const;
    // An empty value when the key is absent.
    std::any GetObject(const std::string& key) const;
    // The object when it is held as a T; null when absent or of another type.
    template <class T>
    const T* GetObjectAs(const std::string& key) const {
        auto it = objects_.find(key);
        return it == objects_.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    // The object table's value as a T; T's default (0, false, none) when the key is absent or holds another
    // type, never an error.
    template <class T>
    T Get(const std::string& key) const {
        const T* value = GetObjectAs<T>(key);
        return value != nullptr ? *value : T{};
    }

    void Clear();

private:
    std::map<std::string, std::int32_t> integers_;
    std::map<std::string, std::string> strings_;
    std::map<std::string, std::any> objects_;
};

}  // namespace game
