#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/panels/EntryRowBase.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace game {

class IdPairRecord;

// A row of an entry list: the shared row parts and looks, the entry's icons and the name's text colour.
// Main thread only.
class EntryRow final : public EntryRowBase {
public:
    // Prefab parts: one part per icon the row can show.
    std::vector<eng::Ref<eng::Image>> icons;

    // The parts of a plain row under the root: a name text, an animator, a button, the three anchors and
    // two icon parts (the sample's row prefab).
    static void Build(eng::GameObject* root);

    // Stores the entry; the name text becomes the message of its catalogue record's name key (empty without
    // one).
    void SetEntry(std::shared_ptr<IdPairRecord> entry);
    // Shows one icon part per listed icon, in order, and hides the others.
    void SetIcons(const std::vector<std::int32_t>& iconIds);
    // The name text's colour, packed with red in the lowest byte.
    void SetTextColor(std::uint32_t packedColour);

    const std::vector<std::int32_t>& IconIds() const { return iconIds_; }

    std::string TypeName() const override { return "EntryRow"; }

private:
    std::vector<std::int32_t> iconIds_;
};

}  // namespace game
