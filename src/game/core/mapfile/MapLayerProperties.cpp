/*
 * Builds a layer set's effect settings by running its property list through a table of names and
 * member pointers, then collects the effect names from the fields just filled. The table is shared
 * by all instances, while HasEffect works from the fields alone.
 */
#include "game/core/mapfile/MapLayerProperties.h"

namespace game {

MapLayerProperties::MapLayerProperties(const std::vector<MapProperty>& properties) {
    PropertyApplier::Apply(*this, properties);
    // Has to follow Apply, because it reads the fields Apply sets. The same name in both fields is
    // listed twice.
    for (const std::string* name : {&primaryEffect, &secondaryEffect})
        if (!name->empty())
            effectNames.push_back(*name);
}

bool MapLayerProperties::HasEffect() const {
    if (useRipple || useFog || useShadow || useGlow || effectStrength > 0.0f)
        return true;
    return customEffect;
}

const PropertyTable<MapLayerProperties>& MapLayerProperties::Properties() {
    using P = MapLayerProperties;
    // Built once, on the first call, and shared from then on. A field added to the struct can be
    // set from a map only once it has an Add here, under the exact name the map file uses.
    static const PropertyTable<P> table = [] {
        PropertyTable<P> t;
        t.Add("primaryEffect", &P::primaryEffect).Add("secondaryEffect", &P::secondaryEffect);
        t.Add("depth", &P::depth).Add("useFog", &P::useFog).Add("useGlow", &P::useGlow);
        t.Add("useRipple", &P::useRipple).Add("useShadow", &P::useShadow).Add("useMask", &P::useMask);
        t.Add("sortShift", &P::sortShift).Add("blendMode", &P::blendMode).Add("zoomX", &P::zoomX);
        t.Add("zoomY", &P::zoomY).Add("scrollX", &P::scrollX).Add("scrollY", &P::scrollY);
        t.Add("waveAmplitude", &P::waveAmplitude).Add("waveSpeed", &P::waveSpeed).Add("fogNear", &P::fogNear);
        t.Add("fogFar", &P::fogFar).Add("glowPower", &P::glowPower).Add("effectStrength", &P::effectStrength);
        t.Add("tintBlend", &P::tintBlend).Add("alphaCut", &P::alphaCut).Add("fogColour", &P::fogColour);
        t.Add("lightX", &P::lightX).Add("lightY", &P::lightY).Add("lightZ", &P::lightZ);
        t.Add("lightPower", &P::lightPower).Add("shadowShift", &P::shadowShift);
        t.Add("customEffect", &P::customEffect).Add("fadeLevel", &P::fadeLevel);
        return t;
    }();
    return table;
}

}  // namespace game
