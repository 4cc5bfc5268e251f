#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/menu/party/NamedEntryListController.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Text;
}

namespace game {

class OwnedCharacter;

// The member option list: every option item in a grid of three columns, each present when the party has it
// (the option source list), with the description of the option under the cursor. Left and Right step one
// cell, Up and Down one line; a fresh press wraps (Up on the first line to the column's lowest cell, Down on
// the last line to the column's top cell, Left and Right round the list), a held key stops at the edge; every
// step plays 2. Decide and cancel run the owner's actions. The owner calls Tick every frame while the list
// has the focus. Main thread only.
class KindListScreen : public NamedEntryListController {
public:
    static constexpr std::int32_t kColumns = 3;

    std::function<void()> decideAction;
    std::function<void()> cancelAction;
    std::function<void(std::int32_t)> onIndexChanged;

    // Prefab setting (may be missing).
    eng::Ref<eng::Text> description;

    // Shows the list for the member: one entry per id of `all`, present when `present` holds it.
    void Open(std::shared_ptr<OwnedCharacter> character, std::vector<std::shared_ptr<OwnedCharacter>> all,
              const std::vector<std::int32_t>& present, const std::vector<std::int32_t>& allIds);
    // The cursor to the index (an index past the list is ignored), the entry marked current, its
    // description shown, onIndexChanged told. Nothing on an empty list.
    void Select(std::int32_t index);
    void Tick();
    // The entry under the cursor; null on an empty list.
    const NamedEntry* Selected() const;
    // The number of members holding the option.
    std::int32_t CountHolders(std::int32_t id) const;

    std::int32_t index() const { return index_; }

    std::string TypeName() const override { return "KindListScreen"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void OnRepeat();

    std::shared_ptr<OwnedCharacter> character_;
    RepeatTimer repeat_;
    std::int32_t index_ = 0;
};

}  // namespace game
