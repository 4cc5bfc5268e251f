#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/json/JsonMapping.h"

namespace game {

// Whole-file reads that answer none for a file that is not there.
class Files {
public:
    Files() = delete;

    // The file's bytes as text; none when no file is at the path. IOException naming the path when it
    // exists but cannot be read.
    static std::optional<std::string> ReadTextIfExists(const std::filesystem::path& path);

    // The object the file holds, read with the engine's JSON mapping (the form every stored file of the game
    // takes, and one that builds nothing but the fields of T); none when there is no file, or when it is
    // empty or the literal null. A file that does not read as T raises the mapping's error, naming T's
    // field, and gives no object.
    template <class T>
    static std::optional<T> LoadObject(const std::filesystem::path& path) {
        const std::optional<std::string> text = ReadTextIfExists(path);
        if (!text)
            return std::nullopt;
        return eng::Json::FromJson<T>(*text);
    }
};

}  // namespace game
