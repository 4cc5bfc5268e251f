#pragma once

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/system/input/MessageRequest.h"

namespace game {

// What the guide registry needs of a guide entry or a guide bar, both built above the input services: lay
// itself out again from what it was last given.
class KeyGuideTarget : public eng::MonoBehaviour {
public:
    virtual void RelayoutGuide() = 0;
    // A guide bar's own: clear it, or show a new list of requests (what popups below the bar call).
    virtual void ClearGuide() {}
    virtual void SetGuideRequests(std::vector<MessageRequest> /*requests*/) {}
};

// Remembers every button-guide entry and bar that has been hidden or cleared, and lays them all out again
// when the input device or the bindings change, so that a guide shown later carries the right glyphs. While
// an instance lives, the input device watcher calls Refresh when the device or the pad type changes. The
// kept UI managers carry the game's one instance. Main thread only.
class KeyGuideRegistry : public MonoSingleton<KeyGuideRegistry> {
public:
    // Hidden entries laid out in the first frame of the deferred relayout; the rest follow one frame later.
    static constexpr int kEntriesFirstFrame = 10;

    // Adds the entry or bar unless the list holds it already.
    void RegisterEntry(KeyGuideTarget* entry);
    void RegisterBar(KeyGuideTarget* bar);
    void ClearEntries() { entries_.clear(); }

    // Drops destroyed bars; lays out the shown entries and bars at once and the hidden entries through
    // RelayoutLater.
    void Refresh();
    eng::Routine RelayoutLater(std::vector<eng::Ref<KeyGuideTarget>> entries);

    const std::vector<eng::Ref<KeyGuideTarget>>& entries() const { return entries_; }
    const std::vector<eng::Ref<KeyGuideTarget>>& bars() const { return bars_; }

    std::string TypeName() const override { return "KeyGuideRegistry"; }

private:
    std::vector<eng::Ref<KeyGuideTarget>> entries_;
    std::vector<eng::Ref<KeyGuideTarget>> bars_;
};

}  // namespace game
