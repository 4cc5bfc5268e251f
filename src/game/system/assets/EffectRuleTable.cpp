/*
 * Parses a JSON text into a map of named 32-bit integers. Build finds the loaded text asset and
 * passes its text to BuildFromText, which does all the checking; Get then answers from the map
 * alone. The asset must have finished loading before Build is called.
 */
#include "game/system/assets/EffectRuleTable.h"

#include <fmt/format.h>

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

EffectRuleTable& EffectRuleTable::Instance() {
    static std::unique_ptr<EffectRuleTable> instance;
    // The reset destroys the instance and the null check below makes a new one, so a reference
    // kept across a reset dangles.
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    if (!instance)
        instance = std::make_unique<EffectRuleTable>();
    return *instance;
}

void EffectRuleTable::Build(const std::string& group, const std::string& name) {
    // Cleared before the lookup, so that a missing asset leaves no rules of an earlier build
    // behind.
    rules_.clear();
    const bool registered =
        ObjectRegistry::Instance().HasStore() && ObjectRegistry::Instance().Contains(group, name);
    const eng::TextAsset* asset = registered && AssetLoader::HasInstance()
                                      ? AssetLoader::Instance()->GetByName<eng::TextAsset>(group, name)
                                      : nullptr;
    if (asset == nullptr)
        throw eng::InvalidOperationException(
            fmt::format("EffectRuleTable: the effect rules '{}/{}' are not loaded", group, name));
    BuildFromText(asset->text(), group + "/" + name);
}

void EffectRuleTable::BuildFromText(const std::string& text, const std::string& source) {
    rules_.clear();
    // With exceptions off, malformed text gives a discarded value, which is no object and so fails
    // the check below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("rules") || !document["rules"].is_object())
        throw eng::FormatException(
            fmt::format("EffectRuleTable: '{}' is not an object with a \"rules\" object", source));
    // Collected aside, so a bad value after good ones leaves the table empty, not half filled.
    std::map<std::string, std::int32_t> rules;
    for (const auto& [rule, value] : document["rules"].items()) {
        // 2.0 is rejected as a float, and 3000000000 because it exceeds 2147483647.
        if (!value.is_number_integer() ||
            value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
            value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
            throw eng::FormatException(
                fmt::format("EffectRuleTable: rule '{}' of '{}' is not a 32-bit integer", rule, source));
        rules.emplace(rule, static_cast<std::int32_t>(value.get<std::int64_t>()));
    }
    rules_ = std::move(rules);
    ++buildCount_;
}

std::int32_t EffectRuleTable::Get(const std::string& rule, std::int32_t fallback) const {
    const auto found = rules_.find(rule);
    return found != rules_.end() ? found->second : fallback;
}

}  // namespace game
