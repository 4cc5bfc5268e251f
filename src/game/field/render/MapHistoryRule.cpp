/*
 * Compares the target with the top entry only, so going back to a map deeper in the history still
 * counts as a new move.
 */
#include "game/field/render/MapHistoryRule.h"

#include "game/field/render/MapHistoryStack.h"
#include "game/field/render/MapLinkPoint.h"

namespace game {

void MapHistoryRule::Apply(MapHistoryStack& history, std::int32_t targetMapId, std::int32_t /*value*/,
                           std::int32_t /*currentMapId*/, const MapLinkPoint& point) {
    // An empty history gives null here, so the first move goes on to the push.
    if (const MapHistoryStack::EntryPtr top = history.Peek();
        top != nullptr && top->historyMapId == targetMapId) {
        history.Pop();
        return;
    }
    history.PushFrom(point);
}

}  // namespace game
