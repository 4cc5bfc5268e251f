/*
 * Turns a JSON payload into two text and value pairs by reading a private record and copying it
 * into the tag's public fields.
 */
#include "game/system/messages/PayloadTagA.h"

#include <optional>

#include "engine/json/JsonMapping.h"

namespace game {

namespace {
struct PairPayload {
    std::string textA;
    std::string textB;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
};
FIELDS(PairPayload, textA, textB, valueA, valueB);
}  // namespace

PayloadTagA::PayloadTagA(const std::string& payload) {
    // A payload that does not read throws out of the constructor, and PayloadTags::CreateTag
    // catches that.
    if (const std::optional<PairPayload> read = eng::Json::FromJson<PairPayload>(payload)) {
        textA = read->textA;
        valueA = read->valueA;
        textB = read->textB;
        valueB = read->valueB;
    }
}

}  // namespace game
