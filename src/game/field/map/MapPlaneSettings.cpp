/*
 * Binds property names to the fields of the plane settings, so that a generic applier can fill
 * them from a map layer. The table covers every field of the struct; a new field needs an entry
 * here before map data can set it by name.
 */
#include "game/field/map/MapPlaneSettings.h"

#include "game/core/mapfile/PropertyApplier.h"

namespace game {

const PropertyTable<MapPlaneSettings>& MapPlaneSettings::Properties() {
    using S = MapPlaneSettings;
    // Built once on the first call and shared afterwards, so the returned reference stays valid
    // until the program's static objects are destroyed.
    static const PropertyTable<S> table = [] {
        PropertyTable<S> t;
        t.Add("id", &S::id).Add("fit", &S::fit).Add("scrollX", &S::scrollX).Add("scrollY", &S::scrollY);
        t.Add("ratioX", &S::ratioX).Add("ratioY", &S::ratioY).Add("stretchX", &S::stretchX);
        t.Add("stretchY", &S::stretchY).Add("keepMarginsX", &S::keepMarginsX);
        t.Add("keepMarginsY", &S::keepMarginsY).Add("top", &S::top).Add("centreHeight", &S::centreHeight);
        t.Add("bottom", &S::bottom).Add("right", &S::right).Add("centreWidth", &S::centreWidth);
        t.Add("left", &S::left).Add("loopKind", &S::loopKind).Add("anchor", &S::anchor);
        t.Add("visible", &S::visible).Add("constantScroll", &S::constantScroll);
        t.Add("scrollSpeedU", &S::scrollSpeedU).Add("scrollSpeedV", &S::scrollSpeedV);
        t.Add("planeWidth", &S::planeWidth).Add("planeHeight", &S::planeHeight).Add("depth", &S::depth);
        t.Add("queue", &S::queue).Add("tint", &S::tint);
        return t;
    }();
    return table;
}

}  // namespace game
