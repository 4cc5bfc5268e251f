#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/ui/managers/IconKind.h"

namespace game {

// One kind icon that shows either its plain sprite or its highlighted (suffixed) one, both out of the
// kind-icon atlas and kept in the asset-name table's sprite cache for the run. Main thread only.
class IconToggleView : public eng::MonoBehaviour {
public:
    // The atlas key of the kind icons in the asset-name table's atlas group.
    static constexpr const char* kKindAtlasKey = "KindIcons";

    IconKind toggleId = IconKind::Weapon;
    eng::Ref<eng::Image> image;
    std::string plainSpriteName;
    std::string suffixedSpriteName;

    // Takes the kind's two sprite names from the table, caches their sprites and shows the plain one. A kind
    // the table does not list keeps its names and image; a listed kind without its suffixed name is a data
    // error (std::out_of_range).
    void LoadSprites();
    void ShowPlain(bool plain);
    // Hides and shows the image, then LoadSprites.
    void Refresh();

    std::string TypeName() const override { return "IconToggleView"; }
};

}  // namespace game
