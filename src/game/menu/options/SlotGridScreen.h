#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/state/owned/ListQueryClosures.h"
#include "game/system/input/RepeatTimer.h"

namespace game {

class MenuCursor;
class RecyclingListView;

// What a screen of slots gives its cursor handlers: the cursor of its two-column grid and the one of its
// one-row strip, whether it takes input, the page step, its key repeat timer, its list (for the page
// scroll) and how it moves its selection to an index (with the animation or without). Main thread only.
class SlotGridScreen : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kCancelSound = 902;

    using SelectAction = std::function<void(std::int32_t index, bool animated)>;

    eng::Ref<MenuCursor> gridCursor;
    eng::Ref<MenuCursor> stripCursor;
    eng::Ref<RecyclingListView> list;
    bool inputEnabled = true;
    std::int32_t pageStep = 0;
    RepeatTimer repeatTimer;
    SelectAction select;

    void Select(std::int32_t index, bool animated) {
        if (select)
            select(index, animated);
    }
    virtual void PlaySe(std::int32_t id);

    // The close actions: the current screen closed through the selection facade (the facade's launcher must
    // run), the second after the cancel sound.
    static void Close();
    void CancelAndClose();

    // The list queries' selectors: each slot paired with its position (empty slots kept), a pair's position,
    // whether a pair holds a slot.
    static std::vector<IdValuePair> PairWithPositions(const std::vector<eng::Object*>& slots);
    static std::int32_t PositionOf(const IdValuePair& pair) { return pair.id; }
    static bool HoldsSlot(const IdValuePair& pair) { return pair.value != nullptr; }

    std::string TypeName() const override { return "SlotGridScreen"; }
};

}  // namespace game
