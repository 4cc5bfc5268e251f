/*
 * Fills a layer's settings in two stages, first from the layer's name and index and then from its
 * custom properties. It also holds the name tables for these settings and for the draw properties,
 * each built on first use and kept for the program's life.
 */
#include "game/core/mapfile/MapLayerSettings.h"

#include "game/core/mapfile/MapLayerNames.h"

namespace game {

// The name and index give only starting values. Since number and layerIndex are in the property
// table too, a property can replace either: layer "effect_2" starts with number 2, and a property
// number of 5 makes it 5.
MapLayerSettings::MapLayerSettings(const std::string& layerName, std::int32_t index,
                                   const std::vector<MapProperty>& properties)
    : number(MapLayerNames::NumberOf(layerName)), layerIndex(index) {
    // Must stay in the body, after the member initialisers, or the values from the name and index
    // would overwrite the map's own.
    PropertyApplier::Apply(*this, properties);
}

const PropertyTable<MapLayerSettings>& MapLayerSettings::Properties() {
    using S = MapLayerSettings;
    // A field with no matching property keeps its default from the struct, so limitA and limitB
    // stay at kNoLimit and the scales at 1.
    static const PropertyTable<S> table = [] {
        PropertyTable<S> t;
        t.Add("number", &S::number).Add("floatA", &S::floatA).Add("floatB", &S::floatB);
        t.Add("flagA", &S::flagA).Add("flagB", &S::flagB).Add("intA", &S::intA).Add("intB", &S::intB);
        t.Add("intC", &S::intC).Add("limitA", &S::limitA).Add("intD", &S::intD).Add("intE", &S::intE);
        t.Add("limitB", &S::limitB).Add("intF", &S::intF).Add("scaleX", &S::scaleX).Add("scaleY", &S::scaleY);
        t.Add("textA", &S::textA).Add("textB", &S::textB).Add("valueA", &S::valueA).Add("flagC", &S::flagC);
        t.Add("flagD", &S::flagD).Add("flagE", &S::flagE).Add("valueB", &S::valueB).Add("flagF", &S::flagF);
        t.Add("flagG", &S::flagG).Add("valueC", &S::valueC).Add("flagH", &S::flagH).Add("flagI", &S::flagI);
        t.Add("flagJ", &S::flagJ).Add("flagK", &S::flagK).Add("colorA", &S::colorA).Add("colorB", &S::colorB);
        t.Add("factorA", &S::factorA).Add("factorB", &S::factorB).Add("factorC", &S::factorC);
        t.Add("factorD", &S::factorD).Add("factorE", &S::factorE).Add("factorF", &S::factorF);
        t.Add("valueD", &S::valueD).Add("layerIndex", &S::layerIndex);
        return t;
    }();
    return table;
}

const PropertyTable<LayerDrawProperties>& LayerDrawProperties::Properties() {
    using P = LayerDrawProperties;
    // A separate table because member pointers belong to one struct: these names can be applied
    // only to a LayerDrawProperties.
    static const PropertyTable<P> table = [] {
        PropertyTable<P> t;
        t.Add("nameA", &P::nameA).Add("nameB", &P::nameB).Add("scaleA", &P::scaleA);
        t.Add("scaleB", &P::scaleB).Add("scaleC", &P::scaleC);
        return t;
    }();
    return table;
}

}  // namespace game
