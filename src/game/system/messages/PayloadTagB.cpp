/*
 * Reads a JSON payload holding one text and one value into the tag, by way of a private record.
 */
#include "game/system/messages/PayloadTagB.h"

#include <optional>

#include "engine/json/JsonMapping.h"

namespace game {

namespace {
struct SinglePayload {
    std::string text;
    std::int32_t value = 0;
};
FIELDS(SinglePayload, text, value);
}  // namespace

PayloadTagB::PayloadTagB(const std::string& payload) {
    // Without a record the member initialisers stand: empty text and 0.
    if (const std::optional<SinglePayload> read = eng::Json::FromJson<SinglePayload>(payload)) {
        text = read->text;
        value = read->value;
    }
}

}  // namespace game
