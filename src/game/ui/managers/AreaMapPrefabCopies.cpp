#include "game/ui/managers/AreaMapPrefabCopies.h"

#include "engine/core/Instantiate.h"
#include "game/ui/managers/SpriteWidget.h"

namespace game {

void RegisterAreaMapPrefabCopiers() {
    using eng::ComponentCopiers;
    ComponentCopiers::RegisterParts<SpriteWidget>({}, &SpriteWidget::image);
}

}  // namespace game
