/*
 * Parses map texts as JSON into typed records. One template does the parsing and error wrapping, a
 * second moves the result into shared ownership, and the public readers differ mainly in the
 * record type they ask for. Routines take a further stage, in which the step factory turns the
 * parsed file into a routine.
 */
#include "game/field/map/MapDocumentReader.h"

#include <exception>
#include <string>

#include "engine/core/Errors.h"
#include "engine/json/JsonMapping.h"
#include "game/field/movement/ActorRoutineStepFactory.h"
#include "game/field/movement/ActorRoutineStepRecord.h"

namespace game {

namespace {
template <class T>
std::optional<T> MapDocumentReaderRead(std::string_view text, std::string_view source) {
    // Whatever standard exception the parser raises leaves here as one type that carries the
    // source; for source "a" and parser text "b" the message is "map part 'a': b".
    try {
        return eng::Json::FromJson<T>(text);
    } catch (const std::exception& e) {
        throw eng::FormatException("map part '" + std::string(source) + "': " + e.what());
    }
}

template <class T>
std::shared_ptr<T> ReadShared(std::string_view text, std::string_view source) {
    std::optional<T> record = MapDocumentReaderRead<T>(text, source);
    // An absent record becomes a null pointer, so callers must test the result before use.
    return record.has_value() ? std::make_shared<T>(std::move(*record)) : nullptr;
}
}  // namespace

std::optional<MapCatalog> MapDocumentReader::ReadCatalog(std::string_view text, std::string_view source) {
    return MapDocumentReaderRead<MapCatalog>(text, source);
}

std::shared_ptr<TileMapDocument> MapDocumentReader::ReadTileMap(std::string_view text,
                                                                std::string_view source) {
    return ReadShared<TileMapDocument>(text, source);
}

std::shared_ptr<MapDocument> MapDocumentReader::ReadMapDocument(std::string_view text,
                                                                std::string_view source) {
    return ReadShared<MapDocument>(text, source);
}

std::shared_ptr<MapPartRecord> MapDocumentReader::ReadPartRecord(std::string_view text,
                                                                 std::string_view source) {
    return ReadShared<MapPartRecord>(text, source);
}

std::shared_ptr<ActorRoutine> MapDocumentReader::ReadRoutine(std::string_view text, std::string_view source) {
    const std::optional<ActorRoutineFile> file = MapDocumentReaderRead<ActorRoutineFile>(text, source);
    if (!file.has_value())
        return nullptr;
    // Building the steps can fail even when the JSON was well formed. Only an ArgumentException is
    // reworded, as "map routine" rather than "map part", which tells the two stages apart; other
    // exceptions pass through unchanged.
    try {
        return ActorRoutineStepFactory::CreateRoutine(*file);
    } catch (const eng::ArgumentException& e) {
        throw eng::FormatException("map routine '" + std::string(source) + "': " + e.what());
    }
}

}  // namespace game
