/*
 * Turns JSON text of named frame animations into a list of definitions. LoadInto hands the data
 * file's text to Read through a callback; Read maps it onto plain structs, checks each entry into
 * a local list and only then replaces the caller's list. Current holds the one list that lives as
 * long as the run.
 */
#include "game/system/debug/UnitAnimationFile.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "engine/json/JsonMapping.h"
#include "game/system/debug/DataFileLoad.h"

namespace game::unit_animation_file {

struct AnimationData {
    std::string Name;
    std::vector<std::string> Frames;
    std::vector<std::string> AlternateFrames;
};
// The file's form, as the JSON mapping reads it.
struct UnitAnimationsFile {
    std::vector<AnimationData> Animations;
};

// The member names double as the JSON keys, so renaming a member changes the form the data file
// must have.
FIELDS(AnimationData, Name, Frames, AlternateFrames);
FIELDS(UnitAnimationsFile, Animations);

}  // namespace game::unit_animation_file

namespace game {

namespace {

// The frame names of a list, none of them empty.
std::vector<std::string> FrameNames(const std::vector<std::string>& names, const char* list,
                                    const std::string& animation, std::size_t entry,
                                    std::string_view source) {
    // entry arrives already counted from 1, and i + 1 does the same for the name: an empty second
    // string in the first animation's Frames is reported as entry 1, "frame 2". An empty list
    // passes.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].empty())
            throw eng::FormatException(
                fmt::format("'{}': 'Animations' entry {} ('{}') has an empty name as {} {}", source, entry,
                            animation, list, i + 1));
    return names;
}

}  // namespace

UnitAnimationFile::Definitions& UnitAnimationFile::Current() {
    static Definitions definitions;
    // The reset empties the list but keeps the object, so references handed out earlier stay
    // valid.
    ENG_REGISTER_STATIC_RESET([] { Current().clear(); });
    return definitions;
}

void UnitAnimationFile::Read(std::string_view text, std::string_view source, Definitions& list) {
    using unit_animation_file::UnitAnimationsFile;
    std::optional<UnitAnimationsFile> file;
    try {
        file = eng::Json::FromJson<UnitAnimationsFile>(text);
    } catch (const eng::Exception& error) {
        throw eng::FormatException(
            fmt::format("'{}' is not a JSON object of 'Animations': {}", source, error.what()));
    }
    // Guards the dereferences below, which would be undefined on an optional still empty.
    if (!file)
        throw eng::FormatException(fmt::format("'{}' is not a JSON object of 'Animations'", source));
    Definitions animations;
    for (std::size_t i = 0; i < file->Animations.size(); ++i) {
        const auto& entry = file->Animations[i];
        if (entry.Name.empty())
            throw eng::FormatException(
                fmt::format("'{}': 'Animations' entry {} has an empty name", source, i + 1));
        if (std::any_of(animations.begin(), animations.end(),
                        [&entry](const auto& animation) { return animation.name == entry.Name; }))
            throw eng::FormatException(fmt::format("'{}': 'Animations' entry {} names '{}' a second time",
                                                   source, i + 1, entry.Name));
        animations.push_back(
            {entry.Name, FrameNames(entry.Frames, "frame", entry.Name, i + 1, source),
             FrameNames(entry.AlternateFrames, "alternate frame", entry.Name, i + 1, source)});
    }
    // The single point where the caller's list changes; every throw above happens before it.
    list = std::move(animations);
}

bool UnitAnimationFile::LoadInto(Definitions& list) {
    // A file whose Animations is empty leaves the list empty, so the next call reads it again.
    if (!list.empty())
        return false;
    return DataFileLoad::Read(kDataAddress, "the battle bodies show no frames",
                              [&list](const std::string& text) { Read(text, kDataAddress, list); });
}

}  // namespace game
