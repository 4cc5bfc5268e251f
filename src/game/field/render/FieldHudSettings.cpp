/*
 * Turns the field HUD's JSON text into a settings value and keeps one shared copy of it. Apply
 * finds the asset in the engine's store, hands its text to Parse and assigns the result to the
 * object behind Current; Parse itself touches no shared state. Code that keeps the reference from
 * Current sees the new values after Apply, while code that copied the struct does not.
 */
#include "game/field/render/FieldHudSettings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace game {

namespace {

[[noreturn]] void HudSettingsError(const std::string& what) {
    throw eng::FormatException(std::string("The field HUD settings ") + FieldHudSettings::kAddress + ": " +
                               what);
}

}  // namespace

FieldHudSettings& FieldHudSettings::Current() {
    static FieldHudSettings settings;
    return settings;
}

void FieldHudSettings::Apply() {
    eng::AssetStore& store = eng::Engine::Current().assets();
    if (!store.Exists(kAddress))
        return;
    eng::TextAsset* asset = store.LoadText(kAddress);
    // Parse finishes before the assignment, so a text that throws leaves the settings in force
    // unchanged. A null asset is parsed as empty text, which is no JSON object and therefore
    // throws.
    Current() = Parse(asset != nullptr ? asset->text() : std::string());
}

FieldHudSettings FieldHudSettings::Parse(const std::string& text) {
    // With exceptions switched off, malformed text gives a discarded value, which is not an
    // object, so the next check reports syntax errors too.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        HudSettingsError("not a JSON object");
    // Parsing starts from the built-in defaults and not from Current, so a key that is left out
    // goes back to its default.
    FieldHudSettings settings;
    if (json.contains("modes")) {
        const nlohmann::json& modes = json["modes"];
        if (!modes.is_array() || modes.size() != 3)
            HudSettingsError("'modes' is not a list of three rows");
        for (std::size_t mode = 0; mode < 3; ++mode) {
            const nlohmann::json& row = modes[mode];
            if (!row.is_array() || row.size() != 3)
                HudSettingsError("'modes' row " + std::to_string(mode) + " is not three true/false values");
            for (std::size_t part = 0; part < 3; ++part) {
                if (!row[part].is_boolean())
                    HudSettingsError("'modes' row " + std::to_string(mode) +
                                     " is not three true/false values");
                settings.modeTable[mode][part] = row[part].get<bool>();
            }
        }
    }
    if (json.contains("confirmSound")) {
        const nlohmann::json& sound = json["confirmSound"];
        // The range is checked before the narrowing cast below: 2147483647 passes, 2147483648 and
        // -1 throw.
        if (!sound.is_number_integer() || sound.get<std::int64_t>() < 0 ||
            sound.get<std::int64_t>() > INT32_MAX)
            HudSettingsError("'confirmSound' is not a sound id");
        settings.confirmSound = static_cast<std::int32_t>(sound.get<std::int64_t>());
    }
    if (json.contains("defaultIconName")) {
        if (!json["defaultIconName"].is_string())
            HudSettingsError("'defaultIconName' is not a text");
        settings.defaultIconName = json["defaultIconName"].get<std::string>();
    }
    if (json.contains("icons")) {
        const nlohmann::json& icons = json["icons"];
        if (!icons.is_object())
            HudSettingsError("'icons' is not an object of names");
        for (const auto& [name, sprite] : icons.items()) {
            if (!sprite.is_string())
                HudSettingsError("icon '" + name + "' does not name a sprite");
            settings.iconNames[name] = sprite.get<std::string>();
        }
    }
    return settings;
}

}  // namespace game
