/*
 * Fills a tag of kind 0 from its JSON payload, through a record private to this source.
 */
#include "game/system/messages/PayloadTagC.h"

#include <optional>

#include "engine/json/JsonMapping.h"

namespace game {

namespace {
struct WaitPayload {
    std::string text;
    std::int32_t value = 0;
};
FIELDS(WaitPayload, text, value);
}  // namespace

PayloadTagC::PayloadTagC(const std::string& payload) {
    // An exception from the read passes to the caller, so no half-filled tag comes out.
    if (const std::optional<WaitPayload> read = eng::Json::FromJson<WaitPayload>(payload)) {
        text = read->text;
        value = read->value;
    }
}

}  // namespace game
