/*
 * Parses the JSON text into a local document, then moves each motion's strings into a fresh clip
 * table. Nothing is returned until every motion has passed its check, so a caller gets a whole
 * table or an exception.
 */
#include "game/core/sprites/CharacterAnimationDocument.h"

#include <cstddef>
#include <exception>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace game {

std::shared_ptr<const SpriteClipTable> CharacterAnimationDocument::ReadClips(std::string_view text,
                                                                             const std::string& source) {
    std::optional<CharacterAnimationDocument> document;
    try {
        document = eng::Json::FromJson<CharacterAnimationDocument>(text);
    } catch (const std::exception& error) {
        throw eng::ArgumentException(
            fmt::format("The animation document of '{}' does not read: {}", source, error.what()));
    }
    if (!document)
        throw eng::ArgumentException(fmt::format("The animation document of '{}' is empty", source));
    auto table = std::make_shared<SpriteClipTable>();
    // Duplicate names are kept; FindClip later answers with the first of them.
    for (std::size_t i = 0; i < document->clips.size(); ++i) {
        CharacterAnimationClipRecord& record = document->clips[i];
        // This check comes before the strings are moved out of the record. The place counts from
        // 1, so index 2 is reported as motion 3, and a motion lacking both parts is reported for
        // its name.
        if (record.name.empty() || record.frames.empty())
            throw eng::ArgumentException(
                fmt::format("The animation document of '{}': its motion {} has no {}", source, i + 1,
                            record.name.empty() ? "name" : "frames"));
        SpriteClip clip;
        clip.name = std::move(record.name);
        clip.duration = record.duration;
        clip.mode = record.loop ? 1 : 0;
        clip.nextName = std::move(record.next);
        for (std::string& sprite : record.frames) {
            SpriteClipFrame frame;
            frame.spriteName = std::move(sprite);
            clip.frames.push_back(std::move(frame));
        }
        table->clips.push_back(std::move(clip));
    }
    return table;
}

}  // namespace game
