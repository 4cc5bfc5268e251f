#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "game/field/view/FieldControlHandler.h"

namespace game {

// The choice between an area's two actions: while active, up picks the first and down the second (each
// shown by a companion object, when the game names one), confirm runs the picked action and then the done
// callback, cancel runs done and then cancel. It moves nothing.
class PairedObjectHandler : public FieldControlHandler {
public:
    using Callback = std::function<void()>;
    // The motion the picked companion plays; the other stands still on it.
    static constexpr const char* kSelectionMotion = "select";

    // Stores the actor; the companion ids start at 0 (SetCompanionIds names them).
    void SetActor(FieldActor* actor) override;
    // The map object ids of the two companions (0 or below: none).
    void SetCompanionIds(std::int32_t first, std::int32_t second) {
        idA_ = first;
        idB_ = second;
    }
    // On: the companions of ids above 0 are taken from the map and moved to the actor; the first is picked.
    // Off: the actions and done are dropped (cancel stays) and the companions hidden and forgotten.
    void SetActive(bool value) override;
    // Stores the four; each companion is shown when its action is set, else hidden; the pick is applied
    // again.
    void SetCallbacks(Callback onFirst, Callback onSecond, Callback onDone, Callback onCancel);
    // Picks the first (when it is set) or the second (when that is set); otherwise nothing.
    void SetState(bool first);
    void OnButtonDown(int button) override;

    bool IsFirstSelected() const { return firstSelected_; }
    FieldActor* GetObjectA() const { return objectA_.get(); }
    FieldActor* GetObjectB() const { return objectB_.get(); }

private:
    static void Show(FieldActor* object, bool visible);
    static bool IsShowing(FieldActor* object);
    FieldActor* TakeCompanion(std::int32_t id) const;

    eng::Ref<FieldActor> objectA_;
    eng::Ref<FieldActor> objectB_;
    Callback onFirst_;
    Callback onSecond_;
    Callback onDone_;
    Callback onCancel_;
    bool firstSelected_ = true;
    std::int32_t idA_ = 0;
    std::int32_t idB_ = 0;
};

}  // namespace game
