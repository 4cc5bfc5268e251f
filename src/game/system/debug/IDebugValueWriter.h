#pragma once

#include <any>
#include <string>

namespace game {

// Writes developer-tool values by key. A value replaces what the key held of the same type.
class IDebugValueWriter {
public:
    virtual ~IDebugValueWriter() = default;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetText(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    // Any other type.
    virtual void SetObject(const std::string& key, std::any value) = 0;

    template <class T>
    void Set(const std::string& key, T value) {
        SetObject(key, std::any(std::move(value)));
    }
};

}  // namespace game
