/*
 * Ties the property names a map file may use to the fields they fill; the table is built on the
 * first call and that same one is returned from then on.
 */
#include "game/core/mapfile/MapTileEntrySettings.h"

namespace game {

const PropertyTable<MapTileEntrySettings>& MapTileEntrySettings::Properties() {
    using S = MapTileEntrySettings;
    static const PropertyTable<S> table = [] {
        PropertyTable<S> t;
        t.Add("group", &S::group).Add("images", &S::images).Add("animationId", &S::animationId);
        t.Add("reuse", &S::reuse).Add("pairedGroup", &S::pairedGroup).Add("pairedName", &S::pairedName);
        t.Add("mode", &S::mode).Add("mapTextureA", &S::mapTextureA).Add("mapTextureB", &S::mapTextureB);
        return t;
    }();
    return table;
}

}  // namespace game
