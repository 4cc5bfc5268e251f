/*
 * Ties property names to the struct's members in one table that is built once and shared.
 * GetTextField reads members through that table, so looking a text up by name needs no code per
 * field.
 */
#include "game/core/mapfile/LayerEffectParams.h"

#include "engine/core/Errors.h"

namespace game {

// The result says nothing about matches: it is true even when no property fitted.
bool LayerEffectParams::Apply(const std::vector<MapProperty>& properties, std::string_view pattern) {
    PropertyApplier::Apply(*this, properties, pattern);
    return true;
}

std::string LayerEffectParams::GetTextField(const std::string& name) const {
    const auto* reader = Properties().FindReader(name);
    // An unknown name has no reader and becomes an empty value, so it ends in the same exception
    // as a field of another type.
    const std::optional<PropertyValue> value = reader != nullptr ? (*reader)(*this) : std::nullopt;
    // For a value of another type get_if gives null instead of throwing, so "tiling" is refused
    // below while "noiseTexture" gives its text.
    const auto* text = value.has_value() ? std::get_if<std::string>(&*value) : nullptr;
    if (text == nullptr)
        throw eng::ArgumentException("LayerEffectParams: '" + name + "' is no text field");
    return *text;
}

const PropertyTable<LayerEffectParams>& LayerEffectParams::Properties() {
    using P = LayerEffectParams;
    // A local static is initialised once, on the first call; the lambda lets the table be filled
    // and still be const.
    static const PropertyTable<P> table = [] {
        PropertyTable<P> t;
        // These strings are the names looked up, independent of the member names; a member without
        // an entry here cannot be found by name.
        t.Add("surfaceTexture", &P::surfaceTexture).Add("noiseTexture", &P::noiseTexture);
        t.Add("maskTexture", &P::maskTexture).Add("rampTexture", &P::rampTexture);
        t.Add("offsetX", &P::offsetX).Add("offsetY", &P::offsetY).Add("waveHeight", &P::waveHeight);
        t.Add("waveSpeed", &P::waveSpeed).Add("intensity", &P::intensity).Add("driftX", &P::driftX);
        t.Add("driftY", &P::driftY).Add("tiling", &P::tiling).Add("refraction", &P::refraction);
        t.Add("density", &P::density).Add("softness", &P::softness).Add("inverted", &P::inverted);
        t.Add("deepColour", &P::deepColour).Add("shallowDepth", &P::shallowDepth);
        t.Add("shoreLevel", &P::shoreLevel).Add("foamLevel", &P::foamLevel).Add("foamShift", &P::foamShift);
        t.Add("animated", &P::animated).Add("timeScale", &P::timeScale).Add("rippleCount", &P::rippleCount);
        t.Add("rippleSize", &P::rippleSize)
            .Add("foamColour", &P::foamColour)
            .Add("glossiness", &P::glossiness);
        t.Add("specularPower", &P::specularPower).Add("sparkle", &P::sparkle);
        t.Add("sparkleSpeed", &P::sparkleSpeed).Add("extraA", &P::extraA).Add("extraB", &P::extraB);
        return t;
    }();
    return table;
}

}  // namespace game
