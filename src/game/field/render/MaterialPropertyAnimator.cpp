/*
 * Runs keyed float tweens against one material and, separately, writes layer parameters by
 * property name. Start fills the tween map; Update steps it, sends plain keys straight to the
 * material, gathers "property:channel" keys into one colour per property before writing, then
 * drops what finished. SetFloatByName and SetVectorByName use none of that state: they look the
 * name up in the layer binding table and push one value into the sets GetParameterSets picks.
 * ShaderSlotParameters writes the same tweens under slot-numbered names.
 */
#include "game/field/render/MaterialPropertyAnimator.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/core/mapfile/MaterialBinder.h"
#include "game/field/render/MapLayerMaterials.h"
#include "game/field/render/MapLayerSettings.h"

namespace game {

MaterialPropertyAnimator::MaterialPropertyAnimator(eng::Material* material, std::int32_t slot,
                                                   FloatCallback onFloat, ColorCallback onColor)
    : material_(material), slot_(slot), onFloat_(std::move(onFloat)), onColor_(std::move(onColor)) {}

const std::map<std::string, std::int32_t>& MaterialPropertyAnimator::ChannelIndex() {
    static const std::map<std::string, std::int32_t> channels{{"r", 0}, {"g", 1}, {"b", 2}, {"a", 3}};
    return channels;
}

void MaterialPropertyAnimator::Start(const std::vector<TweenPair>& pairs) {
    for (const auto& [key, settings] : pairs) {
        FloatTween tween;
        if (settings.loop)
            tween.StartLoop(settings.from, settings.to, settings.seconds);
        else
            tween.Start(settings.from, settings.to, settings.seconds);
        // Keys that are not in the list keep running; a key already present gets this fresh tween
        // in place of its old one.
        tweens_.insert_or_assign(key, std::move(tween));
    }
}

namespace {
// Index 3 and any index outside 0 to 2 give alpha; Update passes only indexes found in
// ChannelIndex.
float& AnimatedChannel(eng::Color& colour, std::int32_t index) {
    switch (index) {
        case 0:
            return colour.r;
        case 1:
            return colour.g;
        case 2:
            return colour.b;
        default:
            return colour.a;
    }
}
}  // namespace

void MaterialPropertyAnimator::Update() {
    eng::Material* material = material_.get();
    // Colours are collected first so that "_Tint:r" and "_Tint:g" end in a single SetColor and a
    // single callback.
    std::map<std::string, eng::Color> colours;
    // Erasing the current entry inside the loop would invalidate the loop's iterator, so finished
    // keys wait here.
    std::vector<std::string> finished;
    for (auto& [key, tween] : tweens_) {
        tween.Update();
        const float value = tween.current;
        const std::size_t colon = key.find(':');
        if (colon == std::string::npos) {
            if (material != nullptr)
                material->SetFloat(key, value);
            if (onFloat_)
                onFloat_(slot_, key, value);
        } else if (key.find(':', colon + 1) != std::string::npos) {
            // A second colon, as in "a:b:c", is refused; the tween itself has already advanced and
            // still ends normally.
            eng::Debug::LogError(std::string(kBadKeyText) + key);
        } else {
            const auto channel = ChannelIndex().find(key.substr(colon + 1));
            if (channel == ChannelIndex().end()) {
                eng::Debug::LogError(std::string(kBadChannelText) + key);
            } else {
                const std::string property = key.substr(0, colon);
                // Only the first channel of a property reads the material's colour; later ones
                // write into the same entry, so no channel overwrites another. With a colour of
                // (1, 0, 0, 1) and "_Tint:a" at 0.5, the result is (1, 0, 0, 0.5).
                auto [it, added] = colours.try_emplace(property);
                if (added && material != nullptr)
                    it->second = material->GetColor(property);
                AnimatedChannel(it->second, channel->second) = value;
            }
        }
        // Tested after the value is used, so a tween's last value is still written before it goes.
        if (!tween.playing)
            finished.push_back(key);
    }
    for (const auto& [property, colour] : colours) {
        if (material != nullptr)
            material->SetColor(property, colour);
        if (onColor_)
            onColor_(slot_, property, colour);
    }
    for (const std::string& key : finished)
        tweens_.erase(key);
}

std::vector<LayerParameterSet*> MaterialPropertyAnimator::GetParameterSets(render::MapLayerSettings* settings,
                                                                           std::int32_t index) {
    std::vector<LayerParameterSet*> sets;
    if (settings == nullptr)
        return sets;
    const auto add = [&sets](LayerParameterSet* set) {
        if (set != nullptr)
            sets.push_back(set);
    };
    if (index == -1) {
        for (const std::shared_ptr<render::MapLayerSlot>& slot : settings->slots)
            if (slot != nullptr)
                add(slot->parameters.get());
        add(settings->defaultParameters.get());
    } else if (index >= 0 && static_cast<std::size_t>(index) < settings->slots.size()) {
        const std::shared_ptr<render::MapLayerSlot>& slot = settings->slots[static_cast<std::size_t>(index)];
        add(slot != nullptr ? slot->parameters.get() : settings->defaultParameters.get());
    } else {
        // Any other index outside the list, such as 5 with three slots or -2, addresses the
        // default set alone.
        add(settings->defaultParameters.get());
    }
    return sets;
}

namespace {
// The member setter of a bound layer property, with its binding; none for a name that is not bound or a
// member the parameter set does not have.
std::pair<const PropertyTable<LayerParameterSet>::Setter*, const MaterialBinding*> BoundMember(
    const std::string& name) {
    // Two lookups: property name to binding, then the binding's field name to a setter. When the
    // setter is not null the binding is not null either, which is why callers test only the
    // setter.
    const std::map<std::string, MaterialBinding>& table = MapLayerMaterials::EnsureBindingTable();
    const auto binding = table.find(name);
    if (binding == table.end())
        return {nullptr, nullptr};
    return {LayerParameterSet::Properties().Find(binding->second.fieldName), &binding->second};
}
}  // namespace

void MaterialPropertyAnimator::SetFloatByName(render::MapLayerSettings* settings, std::int32_t index,
                                              const std::string& name, float value) {
    const auto [setter, binding] = BoundMember(name);
    if (setter == nullptr)
        return;
    // For kind 2, 0.5 is stored as true and 0 as false.
    const PropertyValue written = binding->kind == 2 ? PropertyValue(value != 0.0f) : PropertyValue(value);
    for (LayerParameterSet* set : GetParameterSets(settings, index))
        (*setter)(*set, written);
}

void MaterialPropertyAnimator::SetVectorByName(render::MapLayerSettings* settings, std::int32_t index,
                                               const std::string& name, const eng::Vector4& value) {
    const auto [setter, binding] = BoundMember(name);
    if (setter == nullptr)
        return;
    const PropertyValue written(eng::Color{value.x, value.y, value.z, value.w});
    for (LayerParameterSet* set : GetParameterSets(settings, index))
        (*setter)(*set, written);
}

std::string ShaderSlotParameters::SlotPropertyName(std::int32_t slot, const std::string& key) {
    return fmt::format("_Slot{}{}", slot, key);
}

// Reads the tweens without advancing them, so the values are those of the last Update.
void ShaderSlotParameters::ApplyAll() {
    eng::Material* material = GetMaterial();
    if (material == nullptr)
        return;
    for (const auto& [key, tween] : Tweens())
        material->SetFloat(SlotPropertyName(GetSlot(), key), tween.current);
}

}  // namespace game
