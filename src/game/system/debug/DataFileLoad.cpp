/*
 * Shared loading steps for small battle files: Read fetches a text asset, copies it and runs the
 * caller's reader on it, while UniqueIds is a check such a reader can call. The two meet through
 * exceptions: what UniqueIds throws inside a reader is caught by Read, logged and answered with
 * false.
 */
#include "game/system/debug/DataFileLoad.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "game/core/log/Log.h"

namespace game {

bool DataFileLoad::Read(const char* address, std::string_view without,
                        const std::function<void(const std::string& text)>& reader) {
    // Without a running engine the asset counts as missing and takes the same warning path.
    eng::TextAsset* asset =
        eng::Engine::CurrentOrNull() != nullptr ? eng::Engine::Current().assets().LoadText(address) : nullptr;
    if (asset == nullptr) {
        Log::Instance().WriteWarning(
            LogLevel::General, fmt::format("'{}' is missing from the data folder; {}", address, without));
        return false;
    }
    // Copied before the release, so the reader does not depend on the asset staying loaded.
    const std::string text = asset->text();
    eng::Engine::Current().assets().Release(address);
    // Only eng::Exception is handled; anything else a reader throws passes through to the caller.
    try {
        reader(text);
    } catch (const eng::Exception& error) {
        eng::Debug::LogError(fmt::format("{}; {}", error.what(), without));
        return false;
    }
    return true;
}

std::vector<std::int32_t> DataFileLoad::UniqueIds(const std::vector<std::int32_t>& values, const char* list,
                                                  const char* what, std::string_view source) {
    std::vector<std::int32_t> ids;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] < 1)
            throw eng::FormatException(fmt::format("'{}': '{}' entry {} names the {} {}, below 1", source,
                                                   list, i + 1, what, values[i]));
        // For 4, 9, 4 the third value is found among the ids kept so far and reported as entry 3.
        if (std::find(ids.begin(), ids.end(), values[i]) != ids.end())
            throw eng::FormatException(fmt::format("'{}': '{}' entry {} lists the {} {} a second time",
                                                   source, list, i + 1, what, values[i]));
        ids.push_back(values[i]);
    }
    return ids;
}

}  // namespace game
