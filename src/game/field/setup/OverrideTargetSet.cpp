/*
 * Detaches the objects still alive before emptying both lists, since a dropped reference could no
 * longer be told to forget its marker.
 */
#include "game/field/setup/OverrideTargetSet.h"

#include "game/field/setup/MarkerObject.h"

namespace game {

void OverrideTargetSet::Release() {
    holder = nullptr;
    for (auto* list : {&first, &second})
        for (const eng::Ref<MarkerObject>& object : *list)
            if (object)
                object->SetMarker(nullptr, MarkerObject::kGroupValue);
    first.clear();
    second.clear();
}

}  // namespace game
