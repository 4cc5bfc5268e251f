/*
 * Binds the parameter names that map files use to the members of the layer parameter set, in one
 * table built on the first call and kept.
 */
#include "game/field/render/MapLayerSettings.h"

namespace game {

const PropertyTable<LayerParameterSet>& LayerParameterSet::Properties() {
    using P = LayerParameterSet;
    static const PropertyTable<P> table = [] {
        PropertyTable<P> t;
        t.Add("tint", &P::tint)
            .Add("brightness", &P::brightness)
            .Add("contrast", &P::contrast)
            .Add("saturation", &P::saturation)
            .Add("invert", &P::invert);
        return t;
    }();
    return table;
}

}  // namespace game
