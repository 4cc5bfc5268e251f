/*
 * Keeps the twelve scripted stages in one table, built on first use, and answers lookups by name
 * and joined name lists for it. PlaythroughStage searches that table, PlaythroughStageList its own
 * vector, and both go through the same two helpers, so they match and print alike. A place that is
 * found is an index into the vector searched, so moving a row changes what callers get back.
 */
#include "game/app/PlaythroughStage.h"

#include <string>

namespace game {

const std::vector<PlaythroughStage>& PlaythroughStage::All() {
    // The limits leave room for the stage's own work and the input that leads to it, several times over.
    static const std::vector<PlaythroughStage> stages = {
        {"boot", "boot", "start-up to finish", 900},
        {"title", "title", "the title to show its prompt", 900},
        {"new-game", "new game", "a new game to enter the field", 1200},
        {"opening", "opening scene", "the opening scene to leave a party of four", 1500},
        {"elder", "the elder", "the journey's flag (script flag FlagA0 10) to be set", 3600},
        {"mistwood", "Mistwood Road", "the field to enter map 2", 3600},
        {"battle", "battle", "a battle to be won", 5400},
        {"tonic", "Herb Tonic", "an item used up and a member's HP raised", 3600},
        {"save", "save", "slot 1 to be written", 1800},
        {"title-again", "title again", "the title to show its prompt after the quit", 1800},
        {"continue", "continue", "slot 1 to be loaded", 1800},
        {"arrival", "arrival", "the field to be entered where the game saved", 1800},
    };
    return stages;
}

namespace {

// Whole names are compared and the first match wins: "title" gives 1 and never stops at
// "title-again", which is 9.
std::optional<std::size_t> FindStageIn(const std::vector<PlaythroughStage>& stages, std::string_view name) {
    for (std::size_t i = 0; i < stages.size(); ++i)
        if (stages[i].name == name)
            return i;
    return std::nullopt;
}

std::string StageNamesOf(const std::vector<PlaythroughStage>& stages) {
    std::string text;
    for (const PlaythroughStage& stage : stages)
        text += (text.empty() ? "" : ", ") + std::string(stage.name);
    return text;
}

}  // namespace

std::optional<std::size_t> PlaythroughStage::Find(std::string_view name) {
    return FindStageIn(All(), name);
}

const PlaythroughStage& PlaythroughStage::Named(std::string_view name) {
    // An unknown name throws from value() here, so it can't become an index past the table.
    return All()[Find(name).value()];
}

std::string_view PlaythroughStage::NameList() {
    // Static because the returned view only points into this string; a view of a local one would
    // dangle.
    static const std::string list = StageNamesOf(All());
    return list;
}

std::optional<std::size_t> PlaythroughStageList::Find(std::string_view stage) const {
    return FindStageIn(stages, stage);
}

std::string PlaythroughStageList::NameList() const {
    return StageNamesOf(stages);
}

}  // namespace game
