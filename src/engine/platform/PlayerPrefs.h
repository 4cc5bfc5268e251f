#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace eng {

// The preferences file behind PlayerPrefs: one JSON document in the persistent folder, read at engine start
// and written by Save() and at orderly shutdown.
class PlayerPrefsStore {
public:
    using Value = std::variant<int, float, std::string>;

    explicit PlayerPrefsStore(std::filesystem::path file) : file_(std::move(file)) {}

    // A file that cannot be read is set aside (renamed with ".damaged") and the store starts empty.
    void Load();
    void Save();

    std::map<std::string, Value>& values() { return values_; }
    const std::filesystem::path& file() const { return file_; }
    bool dirty = false;

private:
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
};

// Small values kept between runs. Reading a key of another type answers the default.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

}  // namespace eng
