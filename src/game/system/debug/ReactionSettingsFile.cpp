/*
 * Turns the reaction settings text into a battle's lists in two stages: everything is parsed and
 * checked in locals first, then moved into the caller's lists. LoadInto decides whether the data
 * file is wanted at all and hands Read to DataFileLoad as the step that takes the text.
 */
#include "game/system/debug/ReactionSettingsFile.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/json/JsonMapping.h"
#include "game/system/debug/DataFileLoad.h"

namespace game::reaction_settings_file {

// The file's form, as the JSON mapping reads it.
struct ReactionsFile {
    std::int32_t Limit = 0;
    std::vector<std::int32_t> HitExcludedCommands;
    std::vector<std::int32_t> KnockoutCommands;
};

FIELDS(ReactionsFile, Limit, HitExcludedCommands, KnockoutCommands);

}  // namespace game::reaction_settings_file

namespace game {

namespace {

constexpr const char* kShape = "a JSON object of 'Limit', 'HitExcludedCommands' and 'KnockoutCommands'";

}  // namespace

void ReactionSettingsFile::Read(std::string_view text, std::string_view source, BattleContextData& lists) {
    using reaction_settings_file::ReactionsFile;
    std::optional<ReactionsFile> file;
    try {
        file = eng::Json::FromJson<ReactionsFile>(text);
    } catch (const eng::Exception& error) {
        throw eng::FormatException(fmt::format("'{}' is not {}: {}", source, kShape, error.what()));
    }
    // An empty result that came without an exception is refused here, before file is dereferenced
    // below.
    if (!file)
        throw eng::FormatException(fmt::format("'{}' is not {}", source, kShape));
    if (file->Limit < 0)
        throw eng::FormatException(fmt::format(
            "'{}': 'Limit' is {}; a unit's reactions cannot be fewer than 0", source, file->Limit));
    // Both id lists are checked into locals before the caller's lists are touched, since a bad id
    // in the second must not leave the first already replaced.
    std::vector<std::int32_t> excluded =
        DataFileLoad::UniqueIds(file->HitExcludedCommands, "HitExcludedCommands", "command", source);
    std::vector<std::int32_t> knockout =
        DataFileLoad::UniqueIds(file->KnockoutCommands, "KnockoutCommands", "command", source);
    // Nothing from here on can throw: one integer copy and two vector moves.
    lists.reactionLimit = file->Limit;
    lists.hitReactionExcludedCommands = std::move(excluded);
    lists.knockoutCommands = std::move(knockout);
}

bool ReactionSettingsFile::LoadInto(BattleContextData& lists) {
    // A limit of 0 with both lists empty counts as nothing given, so the file is read. One
    // excluded command is enough to keep the file out, even with a limit of 0.
    if (lists.reactionLimit > 0 || !lists.hitReactionExcludedCommands.empty() ||
        !lists.knockoutCommands.empty())
        return false;
    return DataFileLoad::Read(kDataAddress, "no unit reacts in battle",
                              [&lists](const std::string& text) { Read(text, kDataAddress, lists); });
}

}  // namespace game
