#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Behaviour;
class Text;
}  // namespace eng

namespace game {

class CommandCellHolder;
struct EquipEntry;

// What a list window asks of one of its cells, passed on to the command cell of the holder; the adapter adds
// the holder's status line (whether the member carries the entry). Without a holder or a cell every
// operation does nothing and every getter answers null. Main thread only.
class CommandCellAdapter : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<CommandCellHolder> holder;

    // The holder reset with its status line shown.
    void Reset();
    // The entry into the cell; the status line reads the carried text for a carried entry and the plain
    // text otherwise (also for no entry).
    void SetData(const EquipEntry* entry);
    void SetSelected(bool selected);

    eng::Text* GetLabel() const;
    eng::Behaviour* GetMarker() const;
    eng::Text* GetSecondText() const;

    std::string TypeName() const override { return "CommandCellAdapter"; }
};

}  // namespace game
