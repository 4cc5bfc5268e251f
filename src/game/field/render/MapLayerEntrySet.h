#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace eng {
class Material;
}

namespace game {

// The entries and materials of one half of the field camera's map view, as its forwarders reach them: the
// layer entries keyed by a pair of numbers (each holding a flag and two values) and the layer materials,
// each drawn on a sorting layer (9 to 12). Values go to the materials by shader name, optionally only on
// the listed layers; the tint applies only while the set is enabled. Nothing is drawn: the materials keep
// what is written. Main thread only.
class MapLayerEntrySet {
public:
    struct Entry {
        bool flag = false;
        float x = 0.0f;
        float y = 0.0f;
    };

    // Registers an entry for the key (values cleared; an entry there already is kept).
    void AddEntry(std::int32_t a, std::int32_t b) { entries_.try_emplace({a, b}); }
    // The entry of the key takes the values; KeyNotFoundException naming the key when there is none.
    void SetEntryValues(std::int32_t a, std::int32_t b, bool flag, float x, float y);
    const Entry* FindEntry(std::int32_t a, std::int32_t b) const;

    // A material drawn on the sorting layer.
    void AddMaterial(std::int32_t layer, eng::Material* material);
    // Every material of the shader takes the float (colour) under the property id.
    void SetEntryFloat(const std::string& shaderName, std::int32_t propertyId, float value);
    void SetEntryColour(const std::string& shaderName, std::int32_t propertyId, const eng::Color& value);
    // The materials of the shader on the layers the filter lists (every layer without one) take the values,
    // in map order; the keyword is switched on or off.
    void SetShaderColours(const std::string& shaderName, const std::map<std::int32_t, eng::Color>& colours,
                          const std::optional<std::vector<std::int32_t>>& layerFilter);
    void SetShaderFloats(const std::string& shaderName, const std::map<std::int32_t, float>& floats,
                         const std::optional<std::vector<std::int32_t>>& layerFilter);
    void SetShaderKeyword(const std::string& shaderName, const std::string& keyword, bool on,
                          const std::optional<std::vector<std::int32_t>>& layerFilter);
    // Kept only while enabled.
    void ApplyTint(const eng::Color& tint);
    const std::optional<eng::Color>& GetTint() const { return tint_; }
    bool enabled = true;

    // Whether a material on the layer passes the filter (the filter lists the layer; no filter passes all).
    static bool PassesFilter(std::int32_t layer, const std::optional<std::vector<std::int32_t>>& layerFilter);

private:
    struct LayerMaterial {
        std::int32_t layer = 0;
        eng::Ref<eng::Material> material;
    };
    std::vector<eng::Material*> MaterialsOf(
        const std::string& shaderName, const std::optional<std::vector<std::int32_t>>& layerFilter) const;

    std::map<std::pair<std::int32_t, std::int32_t>, Entry> entries_;
    std::vector<LayerMaterial> materials_;
    std::optional<eng::Color> tint_;
};

}  // namespace game
