/*
 * Turns the gallery's JSON text into foe pictures and places, and fetches single pictures by name.
 * Load takes the text from the asset store and hands it to Parse, which throws at the first bad
 * entry, so a caller gets a whole gallery or none. Names pass IsPictureName both when parsed and
 * again when a picture is loaded. A missing data file or picture only logs a warning.
 */
#include "game/app/SampleGallery.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/ui/Sprite.h"

namespace game {

namespace {

constexpr std::size_t kMaxPictureName = 64;

eng::FormatException Refuse(const std::string& why) {
    return eng::FormatException(fmt::format("The gallery {}: {}", SampleGallery::kAddress, why));
}

std::int32_t ReadId(const nlohmann::json& item, const char* key, const char* list) {
    if (!item.contains(key) || !item[key].is_number_integer())
        throw Refuse(fmt::format("an entry of '{}' has no whole number '{}'", list, key));
    // Read as 64 bits so that the range check sees the real number: 2147483648 is refused here
    // instead of wrapping to a negative id.
    const std::int64_t value = item[key].get<std::int64_t>();
    if (value < 0 || value > INT32_MAX)
        throw Refuse(fmt::format("an entry of '{}' gives '{}' out of range: {}", list, key, value));
    return static_cast<std::int32_t>(value);
}

std::string ReadPicture(const nlohmann::json& item, const char* list) {
    if (!item.contains("picture") || !item["picture"].is_string())
        throw Refuse(fmt::format("an entry of '{}' has no picture name", list));
    std::string name = item["picture"].get<std::string>();
    if (!SampleGallery::IsPictureName(name))
        throw Refuse(fmt::format("'{}' is not a picture's file name", name));
    return name;
}

// Null means the key is absent, which Parse treats as an empty list. The pointer goes into the
// caller's JSON value and is good only while that lives. Every item is checked to be an object
// first, so the readers can look up keys in it.
const nlohmann::json* ListOf(const nlohmann::json& gallery, const char* key) {
    if (!gallery.contains(key))
        return nullptr;
    const nlohmann::json& list = gallery[key];
    if (!list.is_array())
        throw Refuse(fmt::format("'{}' is not a list", key));
    for (const nlohmann::json& item : list)
        if (!item.is_object())
            throw Refuse(fmt::format("'{}' holds something other than an object", key));
    return &list;
}

}  // namespace

std::optional<SampleGallery> SampleGallery::Load() {
    eng::AssetStore& store = eng::Engine::Current().assets();
    if (!store.Exists(kAddress)) {
        eng::Debug::LogWarning(
            fmt::format("The gallery {} is missing: the gallery shows no pictures and no places", kAddress));
        return std::nullopt;
    }
    eng::TextAsset* asset = store.LoadText(kAddress);
    // A null asset is parsed as empty text, which Parse refuses, so it ends as an exception and
    // not as a missing gallery.
    return Parse(asset != nullptr ? asset->text() : std::string());
}

SampleGallery SampleGallery::Parse(const std::string& text) {
    // With exceptions turned off, a syntax error gives a discarded value, which is not an object
    // either, so both cases meet the same refusal.
    const nlohmann::json gallery = nlohmann::json::parse(text, nullptr, false);
    if (!gallery.is_object())
        throw Refuse("it is not a JSON object");
    SampleGallery read;
    if (const nlohmann::json* foes = ListOf(gallery, "foes"))
        for (const nlohmann::json& item : *foes) {
            const std::int32_t entry = ReadId(item, "entry", "foes");
            // The picture is read before the insertion, so a bad name is reported ahead of a
            // repeated entry id.
            if (!read.foePictures.emplace(entry, ReadPicture(item, "foes")).second)
                throw Refuse(fmt::format("foe entry {} is listed twice", entry));
        }
    if (const nlohmann::json* places = ListOf(gallery, "places"))
        for (const nlohmann::json& item : *places) {
            SampleGalleryPlace place;
            place.map = ReadId(item, "map", "places");
            place.flag = ReadId(item, "flag", "places");
            place.picture = ReadPicture(item, "places");
            // Only the map must be unique; two places may share a flag or a picture.
            if (std::any_of(read.places.begin(), read.places.end(),
                            [&](const SampleGalleryPlace& other) { return other.map == place.map; }))
                throw Refuse(fmt::format("map {} is listed twice", place.map));
            read.places.push_back(std::move(place));
        }
    return read;
}

bool SampleGallery::IsPictureName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxPictureName &&
           std::all_of(name.begin(), name.end(), [](char c) {
               // The cast matters because isalnum is undefined for negative char values. Dots and
               // slashes fail, so "../a" and "a.png" are both refused.
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
           });
}

eng::Sprite* SampleGallery::LoadPicture(const std::string& name) {
    if (!IsPictureName(name)) {
        eng::Debug::LogWarning(fmt::format("The gallery picture '{}' is not a picture's file name", name));
        return nullptr;
    }
    eng::AssetStore& store = eng::Engine::Current().assets();
    const std::string address = kPictureFolder + name;
    const eng::Sprite* read = store.LoadSprite(address);
    if (read == nullptr) {
        eng::Debug::LogWarning(fmt::format("The gallery picture {} is missing", address));
        return nullptr;
    }
    // The store frees what no addressable load holds when unused assets are unloaded: the caller keeps a
    // copy of its own, and the store's is let go at once.
    eng::Sprite* copy = eng::Sprite::Create(read->name(), read->rect(), read->pivot(), read->pixelsPerUnit());
    // Must follow the copy, which still reads from the store's sprite.
    store.Release(address);
    return copy;
}

}  // namespace game
