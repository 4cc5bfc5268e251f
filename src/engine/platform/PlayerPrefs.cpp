#include "engine/platform/PlayerPrefs.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace eng {

void PlayerPrefsStore::Load() {
    values_.clear();
    dirty = false;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec))
        return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
        const nlohmann::json doc = nlohmann::json::parse(buffer.str());
        if (!doc.is_object())
            throw FormatException("the top level is not an object");
        for (const auto& [key, entry] : doc.items()) {
            if (entry.contains("int") && entry["int"].is_number_integer())
                values_[key] = entry["int"].get<int>();
            else if (entry.contains("float") && entry["float"].is_number())
                values_[key] = entry["float"].get<float>();
            else if (entry.contains("string") && entry["string"].is_string())
                values_[key] = entry["string"].get<std::string>();
        }
    } catch (const std::exception& e) {
        values_.clear();
        auto aside = file_;
        aside += ".damaged";
        std::filesystem::rename(file_, aside, ec);
        Debug::LogWarning(std::string("Player preferences could not be read and were set aside: ") +
                          e.what());
    }
}

void PlayerPrefsStore::Save() {
    if (!dirty)
        return;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            doc[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value))
            doc[key] = {{"float", *f}};
        else
            doc[key] = {{"string", std::get<std::string>(value)}};
    }
    std::filesystem::create_directories(file_.parent_path());
    // Write beside the file and rename over it, so a failed write never leaves a half file.
    auto temp = file_;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << doc.dump();
        out.flush();
        if (!out)
            throw IOException("Could not write player preferences to " + temp.string());
    }
    std::filesystem::rename(temp, file_);
    dirty = false;
}

namespace {
PlayerPrefsStore& Store() {
    return Engine::Current().prefs();
}

template <class T>
T Get(const std::string& key, T fallback) {
    auto& values = Store().values();
    auto it = values.find(key);
    if (it == values.end())
        return fallback;
    if (const T* v = std::get_if<T>(&it->second))
        return *v;
    return fallback;
}

void Set(const std::string& key, PlayerPrefsStore::Value value) {
    PlayerPrefsStore& store = Store();
    store.values()[key] = std::move(value);
    store.dirty = true;
}
}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().values().count(key) != 0;
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    if (Store().values().erase(key) != 0)
        Store().dirty = true;
}
void PlayerPrefs::DeleteAll() {
    Store().values().clear();
    Store().dirty = true;
}
void PlayerPrefs::Save() {
    Store().Save();
}

}  // namespace eng
