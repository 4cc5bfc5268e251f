#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Sprite;
}

namespace game {

class IconSlotGroup;
class MasterRecord;

// A row of icons, one per distinct icon number (a record's int 22), drawn from the interface's character
// icon atlas: image i shows record i unless its number showed earlier or the atlas has no such sprite;
// records past the images are left out.
class CharacterIconList : public eng::MonoBehaviour {
public:
    static constexpr const char* kAtlasKey = "CharacterIcons";
    static constexpr const char* kSpritePrefix = "character_icon_";
    static constexpr int kIconColumn = 22;

    eng::Ref<IconSlotGroup> slots;

    void Build(const std::vector<const MasterRecord*>& records);
    // The atlas sprite of the record's icon number; none without the record's sprite or the atlas.
    static eng::Sprite* CreateIcon(const MasterRecord* record);
    void HideAll();
    void Clear() { HideAll(); }

    std::string TypeName() const override { return "CharacterIconList"; }
};

}  // namespace game
