#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/core/Errors.h"

namespace game {

// Reads developer-tool values by key. A key never set reads as false, no text, 0 or 0.0; a reader never
// fails on a missing key.
class IDebugValueReader {
public:
    virtual ~IDebugValueReader() = default;
    virtual bool GetBool(const std::string& key) const = 0;
    virtual std::optional<std::string> GetText(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key) const = 0;
    virtual float GetFloat(const std::string& key) const = 0;
    // Null for a key never set.
    virtual const std::any* GetObject(const std::string& key) const = 0;

    // No value for a key never set; InvalidCastException naming the key when it holds another type.
    template <class T>
    std::optional<T> Get(const std::string& key) const {
        const std::any* value = GetObject(key);
        if (value == nullptr)
            return std::nullopt;
        if (const T* typed = std::any_cast<T>(value))
            return *typed;
        throw eng::InvalidCastException("The debug value '" + key + "' holds another type");
    }
};

}  // namespace game
