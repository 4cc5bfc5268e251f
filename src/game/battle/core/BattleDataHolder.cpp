/*
 * Turns JSON battle data into the holder's tables and drives the loading of the assets that carry
 * it. LoadRoutine walks the run's asset list, waits for each text asset across frames and passes
 * its text to LoadRecord. LoadRecord reads through small typed field helpers, which all report a
 * bad field by throwing through Refuse, and replaces the members only once the whole text has been
 * read. A failed asset therefore costs one error line and leaves the earlier record in place,
 * while a later good one replaces it entirely.
 */
#include "game/battle/core/BattleDataHolder.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

[[noreturn]] void Refuse(std::string_view source, const std::string& what) {
    throw eng::FormatException("BattleDataHolder: the battle data '" + std::string(source) + "' " + what);
}

// A missing field gives the fallback, but a present one must be a JSON integer: 5 is accepted,
// while 5.0, "5" and null are refused.
std::int32_t IntField(const nlohmann::json& object, const char* name, std::int32_t fallback,
                      std::string_view source) {
    const auto it = object.find(name);
    if (it == object.end())
        return fallback;
    if (!it->is_number_integer())
        Refuse(source, std::string("has a field '") + name + "' that is not a whole number");
    return it->get<std::int32_t>();
}

// The pointer leads into the parsed document and is valid only while that document lives. Null
// means the field is missing, which callers can tell apart from an empty list.
const nlohmann::json* ArrayField(const nlohmann::json& object, const char* name, std::string_view source) {
    const auto it = object.find(name);
    if (it == object.end())
        return nullptr;
    if (!it->is_array())
        Refuse(source, std::string("has a field '") + name + "' that is not a list");
    return &*it;
}

std::string TextField(const nlohmann::json& object, const char* name, std::string_view source) {
    const auto it = object.find(name);
    if (it == object.end())
        return {};
    if (!it->is_string())
        Refuse(source, std::string("has a field '") + name + "' that is not a text");
    return it->get<std::string>();
}

// A missing field and an empty list both come back as an empty vector.
std::vector<std::int32_t> IntList(const nlohmann::json& object, const char* name, std::string_view source) {
    std::vector<std::int32_t> values;
    if (const nlohmann::json* list = ArrayField(object, name, source))
        for (const nlohmann::json& value : *list) {
            if (!value.is_number_integer())
                Refuse(source, std::string("has a value in '") + name + "' that is not a whole number");
            values.push_back(value.get<std::int32_t>());
        }
    return values;
}

// Unlike the other fields, a colour has no default: a missing one arrives here as an empty list,
// fails the size test and refuses the whole record.
std::array<std::int32_t, 3> Colour(const nlohmann::json& object, const char* name, std::string_view source) {
    const std::vector<std::int32_t> values = IntList(object, name, source);
    if (values.size() != 3)
        Refuse(source, std::string("has a flash colour whose '") + name + "' is not three values");
    std::array<std::int32_t, 3> colour{};
    for (std::size_t i = 0; i < 3; ++i) {
        if (values[i] < 0 || values[i] > 255)
            Refuse(source, std::string("has a flash colour whose '") + name + "' leaves 0 to 255");
        colour[i] = values[i];
    }
    return colour;
}

}  // namespace

void BattleDataHolder::LoadRecord(std::string_view text, std::string_view source) {
    // With exceptions turned off, a syntax error comes back as a discarded value, so bad JSON ends
    // in the same FormatException as a wrong field. LoadRoutine catches that type alone.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        Refuse(source, "is not a JSON object");
    // Read whole before anything is replaced.
    const std::int32_t designated = IntField(json, "designatedCharacterId", 0, source);
    std::vector<CommandReplacement> replacements;
    if (const nlohmann::json* list = ArrayField(json, "commandReplacements", source))
        for (const nlohmann::json& entry : *list) {
            if (!entry.is_object())
                Refuse(source, "has a command replacement that is not an object");
            replacements.push_back(
                {IntField(entry, "commandId", 0, source), IntField(entry, "replacementId", 0, source)});
        }
    std::vector<FormationOffset> offsets;
    if (const nlohmann::json* list = ArrayField(json, "formationOffsets", source))
        for (const nlohmann::json& entry : *list) {
            if (!entry.is_object())
                Refuse(source, "has a formation offset that is not an object");
            // Tested here and not through IntField because the offset may have a fraction: 12 and
            // 12.5 are both accepted.
            const auto offset = entry.find("offsetX");
            if (offset != entry.end() && !offset->is_number())
                Refuse(source, "has a formation offset whose 'offsetX' is not a number");
            offsets.push_back({IntField(entry, "formationId", 0, source),
                               offset == entry.end() ? 0.0f : offset->get<float>()});
        }
    std::vector<BattleLoopSeams::FlashColour> flashes;
    if (const nlohmann::json* list = ArrayField(json, "flashColours", source))
        for (const nlohmann::json& entry : *list) {
            if (!entry.is_object())
                Refuse(source, "has a flash colour that is not an object");
            flashes.push_back({IntList(entry, "marks", source), Colour(entry, "first", source),
                               Colour(entry, "second", source)});
        }
    // Stays without a value when the field is missing; an empty list in the record still creates
    // an empty table. GetWeaponFollowUps passes this difference on as null or a pointer to an
    // empty list.
    std::optional<std::vector<WeaponFollowUp>> followUps;
    if (const nlohmann::json* list = ArrayField(json, "weaponFollowUps", source)) {
        followUps.emplace();
        for (const nlohmann::json& entry : *list) {
            if (!entry.is_object())
                Refuse(source, "has a weapon follow-up that is not an object");
            followUps->push_back({IntField(entry, "weaponId", 0, source),
                                  IntField(entry, "commandId", 0, source),
                                  IntField(entry, "chance", 0, source)});
        }
    }
    std::vector<SpriteReplacement> spriteReplacements;
    if (const nlohmann::json* list = ArrayField(json, "spriteReplacements", source))
        for (const nlohmann::json& entry : *list) {
            if (!entry.is_object())
                Refuse(source, "has a sprite replacement that is not an object");
            spriteReplacements.push_back(
                {IntField(entry, "id", 0, source), TextField(entry, "assetGroup", source),
                 TextField(entry, "assetName", source), IntField(entry, "offsetX", 0, source),
                 IntField(entry, "offsetY", 0, source), IntField(entry, "secondOffsetX", 0, source),
                 IntField(entry, "secondOffsetY", 0, source)});
        }
    // Nothing from here on refuses the record, so a throw above has left every member as it was.
    // Tables are replaced, not merged: if the first record lists weapon follow-ups and the second
    // leaves the field out, the holder has none after the second.
    designatedCharacterId_ = designated;
    spriteReplacements_ = std::move(spriteReplacements);
    weaponFollowUps_ = std::move(followUps);
    flashColours_ = std::move(flashes);
    replacements_ = std::move(replacements);
    formationOffsets_ = std::move(offsets);
    hasRecord_ = true;
}

eng::Routine BattleDataHolder::LoadRoutine() {
    const RunContext* run = SharedContext::GetCurrent();
    if (run == nullptr || run->battle.dataAssets.empty())
        co_return;
    // A copy: the run may change its lists while the records load.
    const std::vector<BattleContextData::DataAsset> assets = run->battle.dataAssets;
    // The routine's own weak reference outlives the holder, so it can be asked after a wait
    // whether the members may still be touched.
    const std::weak_ptr<bool> alive = alive_;
    for (const BattleContextData::DataAsset& asset : assets) {
        const std::string source = asset.group + "/" + asset.name;
        if (!AssetLoader::HasInstance()) {
            eng::Debug::LogError("BattleDataHolder: no asset loader, the battle data '" + source +
                                 "' and those after it are not read");
            co_return;
        }
        // Only starts the load; whether the asset has arrived is asked in the loop below. A name
        // the registry lacks skips just this entry.
        if (!AssetLoader::Instance()->TryLoadByName<eng::TextAsset>(asset.group, asset.name, true)) {
            eng::Debug::LogError("BattleDataHolder: the battle data '" + source +
                                 "' is not in the registry; the record before stays");
            continue;
        }
        bool loaded = false;
        // The check comes before the wait, so an asset that is already loaded costs no frame.
        // Otherwise the loop yields at most 600 times and checks once more after the last yield
        // before giving up. The loader is looked up again on each pass because it may go away
        // between frames.
        for (int frames = 0;; ++frames) {
            if (!AssetLoader::HasInstance()) {
                eng::Debug::LogError("BattleDataHolder: the asset loader went while the battle data '" +
                                     source + "' loaded; it is not read");
                co_return;
            }
            loaded = AssetLoader::Instance()->IsLoadedByName(asset.group, asset.name);
            if (loaded || frames >= kLoadWaitFrames)
                break;
            co_yield nullptr;
            // This has to be the first thing after resuming: the yield is where the holder can be
            // destroyed, and LoadRecord further down writes its members.
            if (alive.expired())
                co_return;
        }
        if (!loaded) {
            eng::Debug::LogError(
                fmt::format("BattleDataHolder: the battle data '{}' did not load within {} frames; the "
                            "record before stays",
                            source, kLoadWaitFrames));
            continue;
        }
        const eng::TextAsset* text =
            AssetLoader::Instance()->GetByName<eng::TextAsset>(asset.group, asset.name);
        if (text == nullptr) {
            eng::Debug::LogError("BattleDataHolder: the battle data '" + source +
                                 "' is not a text asset; the record before stays");
            continue;
        }
        // Caught per entry, so a record that is refused does not stop the ones after it.
        try {
            LoadRecord(text->text(), source);
        } catch (const eng::FormatException& error) {
            eng::Debug::LogError(std::string(error.what()) + "; the record before stays");
        }
    }
}

}  // namespace game
