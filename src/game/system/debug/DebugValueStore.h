#pragma once

#include <any>
#include <optional>
#include <string>
#include <unordered_map>

#include "game/system/debug/IDebugValueReader.h"
#include "game/system/debug/IDebugValueWriter.h"

namespace game {

// The in-memory values of the developer tools, by key, one dictionary per type: a debug panel sets a
// switch and any code reads it without the two knowing each other. Nothing is saved. Main thread only.
class DebugValueStore final : public IDebugValueWriter, public IDebugValueReader {
public:
    // Created with empty dictionaries on first use.
    static DebugValueStore& Instance();

    void SetBool(const std::string& key, bool value) override { flags_[key] = value; }
    void SetText(const std::string& key, const std::string& value) override { texts_[key] = value; }
    void SetInt(const std::string& key, int value) override { numbers_[key] = value; }
    void SetFloat(const std::string& key, float value) override { reals_[key] = value; }
    void SetObject(const std::string& key, std::any value) override { objects_[key] = std::move(value); }

    bool GetBool(const std::string& key) const override { return Find(flags_, key, false); }
    std::optional<std::string> GetText(const std::string& key) const override;
    int GetInt(const std::string& key) const override { return Find(numbers_, key, 0); }
    float GetFloat(const std::string& key) const override { return Find(reals_, key, 0.0f); }
    const std::any* GetObject(const std::string& key) const override;

private:
    template <class Map, class V>
    static V Find(const Map& map, const std::string& key, V fallback) {
        auto it = map.find(key);
        return it != map.end() ? it->second : fallback;
    }

    std::unordered_map<std::string, bool> flags_;
    std::unordered_map<std::string, std::string> texts_;
    std::unordered_map<std::string, int> numbers_;
    std::unordered_map<std::string, float> reals_;
    std::unordered_map<std::string, std::any> objects_;
};

}  // namespace game
