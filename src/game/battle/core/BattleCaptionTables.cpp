/*
 * Keeps one set of caption tables in a static slot and fills it from the data folder the first
 * time Current is asked. The loader turns a missing asset, or text that Read refuses, into empty
 * tables and a warning, while a direct call to Read throws. Whatever the loader returns stays in
 * the slot, so a failed load is not repeated until the static reset empties it.
 */
#include "game/battle/core/BattleCaptionTables.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "engine/json/JsonMapping.h"
#include "game/core/log/Log.h"

namespace game::battle_caption_file {

// The file's form, as the JSON mapping reads it.
struct CaptionsFile {
    // Read as a list and not a set, so that Read can still see a repeated kind and name its
    // position.
    std::vector<std::int32_t> CaptionKinds;
    std::string ActionNameVariable;
    std::string ActionNameKeyPrefix;
};

FIELDS(CaptionsFile, CaptionKinds, ActionNameVariable, ActionNameKeyPrefix);

}  // namespace game::battle_caption_file

namespace game {

namespace {

std::optional<BattleCaptionTables>& CaptionSlot() {
    static std::optional<BattleCaptionTables> tables;
    ENG_REGISTER_STATIC_RESET([] { tables.reset(); });
    return tables;
}

BattleCaptionTables LoadCaptionsFromDataFolder() {
    const char* address = BattleCaptionTables::kDataAddress;
    // Without a running engine the asset stays null and takes the same path as a missing file.
    eng::TextAsset* asset =
        eng::Engine::CurrentOrNull() != nullptr ? eng::Engine::Current().assets().LoadText(address) : nullptr;
    if (asset == nullptr) {
        Log::Instance().WriteWarning(
            LogLevel::General,
            fmt::format("'{}' is missing from the data folder; actions show no command caption", address));
        return {};
    }
    // Held in its own string, so parsing no longer needs the asset once it is released.
    const std::string text = asset->text();
    eng::Engine::Current().assets().Release(address);
    try {
        return BattleCaptionTables::Read(text);
    } catch (const eng::Exception& error) {
        Log::Instance().WriteWarning(
            LogLevel::General,
            fmt::format("'{}' does not read ({}); actions show no command caption", address, error.what()));
        return {};
    }
}

}  // namespace

const BattleCaptionTables& BattleCaptionTables::Current() {
    std::optional<BattleCaptionTables>& tables = CaptionSlot();
    if (!tables)
        tables = LoadCaptionsFromDataFolder();
    // The reference points into the slot; do not hold it across SetCurrent or a static reset.
    return *tables;
}

void BattleCaptionTables::SetCurrent(BattleCaptionTables tables) {
    CaptionSlot() = std::move(tables);
}

BattleCaptionTables BattleCaptionTables::Read(std::string_view text) {
    using battle_caption_file::CaptionsFile;
    constexpr const char* kShape =
        "the caption tables are not a JSON object of 'CaptionKinds', 'ActionNameVariable' and "
        "'ActionNameKeyPrefix'";
    std::optional<CaptionsFile> file;
    try {
        file = eng::Json::FromJson<CaptionsFile>(text);
    } catch (const eng::Exception& error) {
        throw eng::FormatException(fmt::format("{}: {}", kShape, error.what()));
    }
    if (!file)
        throw eng::FormatException(kShape);
    BattleCaptionTables tables;
    tables.loaded = true;
    // Entries are counted from 1 in the message: for [3, 5, 3] the third insert fails and entry 3
    // is named.
    for (std::size_t i = 0; i < file->CaptionKinds.size(); ++i)
        if (!tables.captionKinds.insert(file->CaptionKinds[i]).second)
            throw eng::FormatException(fmt::format("'CaptionKinds' entry {} lists the kind {} a second time",
                                                   i + 1, file->CaptionKinds[i]));
    tables.actionNameVariable = std::move(file->ActionNameVariable);
    tables.actionNameKeyPrefix = std::move(file->ActionNameKeyPrefix);
    return tables;
}

}  // namespace game
