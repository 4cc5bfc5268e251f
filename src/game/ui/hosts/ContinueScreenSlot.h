#pragma once

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class IContinueScreen;

// The continue screen a host holds: made from the name table's prefab, set up, then its follow-up run. A
// prefab that does not come or holds no continue screen ends the load with an error naming the host.
class ContinueScreenSlot {
public:
    static constexpr const char* kPrefabGroup = "ui_system";
    static constexpr const char* kPrefabKey = "ContinueScreen";

    // The screen while its object lives; null otherwise.
    IContinueScreen* Get() const;
    // The screen; the null-reference error naming the host when there is none.
    IContinueScreen& Required(const std::string& host) const;
    // Keeps the object's continue screen; null (and none kept) when it has none.
    IContinueScreen* Attach(eng::GameObject* made);
    // The screen made under the parent, its set-up run to its end, its follow-up; a frame; the end.
    eng::Routine LoadRoutine(std::string host, eng::GameObject* parent);

private:
    eng::Ref<eng::GameObject> object_;
    IContinueScreen* screen_ = nullptr;
};

}  // namespace game
