/*
 * Builds the start-up notice prefab from a JSON description instead of a stored prefab. Register
 * sets up the component copiers and puts Build in the prefab catalogue under the address the
 * object registry gives. When the catalogue runs Build, the description's text goes to
 * BuildFromText, which checks its outer shape and hands it to BuildSequence to create the objects.
 * Missing settings fall back to defaults, while unreadable ones end in a FormatException.
 */
#include "game/app/SampleNoticePrefab.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/app/BootController.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/managers/StartupNoticeSequence.h"

namespace game {

namespace {

// The notice sequence and one entry per described notice on the root.
void BuildSequence(eng::GameObject* root, const nlohmann::json& description) {
    auto* sequence = root->AddComponent<StartupNoticeSequence>();
    sequence->fadeSeconds = description.value("fadeSeconds", 0.5f);
    sequence->allowSkipOnFinal = description.value("allowSkipOnFinal", false);
    // The description is const, so indexing it does not create a missing key; BuildFromText has to
    // check that "entries" exists and is an array before calling here.
    for (const nlohmann::json& item : description["entries"]) {
        eng::GameObject* object = eng::GameObject::CreateUI(item.value("name", std::string("Notice")));
        object->transform()->SetParent(root->transform(), false);
        auto* entry = object->AddComponent<StartupNoticeEntry>();
        StartupNoticeData& settings = entry->settings;
        settings.fades = item.value("fades", true);
        settings.isSkippable = item.value("isSkippable", false);
        settings.holdSeconds = item.value("holdSeconds", 3.0f);
        settings.skippableAfterSeconds = item.value("skippableAfterSeconds", 1.0f);
        settings.group = item.value("group", 0);
        // Languages are read leniently: a missing or non-array value adds nothing, and elements
        // that are not integers are skipped, so ["x", 2] adds only 2. The settings read through
        // value() are strict, and a holdSeconds of "3" throws.
        if (item.contains("languages") && item["languages"].is_array())
            for (const nlohmann::json& language : item["languages"])
                if (language.is_number_integer())
                    settings.languages.push_back(language.get<std::int32_t>());
        eng::GameObject* picture = eng::GameObject::CreateUI("Text");
        picture->transform()->SetParent(object->transform(), false);
        auto* text = picture->AddComponent<eng::Text>();
        text->set_text(item.value("text", std::string()));
        entry->graphic = text;
        sequence->entries.emplace_back(entry);
    }
}

}  // namespace

void SampleNoticePrefab::Register() {
    using eng::ComponentCopiers;
    // The copiers are registered ahead of the store check below, so they are in place even when
    // the registry has no store.
    ComponentCopiers::RegisterParts<StartupNoticeEntry>(
        [](const StartupNoticeEntry& original, StartupNoticeEntry& copy) {
            copy.settings = original.settings;
        },
        &StartupNoticeEntry::graphic);
    ComponentCopiers::RegisterParts<StartupNoticeSequence>(
        [](const StartupNoticeSequence& original, StartupNoticeSequence& copy) {
            copy.fadeSeconds = original.fadeSeconds;
            copy.allowSkipOnFinal = original.allowSkipOnFinal;
        },
        &StartupNoticeSequence::entries, &StartupNoticeSequence::skipButton);
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.HasStore())
        return;
    const RegistryGroup* group = registry.GetGroup(BootController::kNoticeGroup);
    const std::string* address = group != nullptr ? group->Find(BootController::kNoticeName) : nullptr;
    // An address already in the catalogue keeps its builder, so a second call registers nothing
    // new.
    if (address == nullptr || eng::PrefabCatalog::Contains(*address))
        return;
    eng::PrefabCatalog::Register(*address, Build);
}

void SampleNoticePrefab::Build(eng::GameObject* root) {
    eng::TextAsset* asset = eng::Engine::Current().assets().LoadText(kDescriptionAddress);
    // A missing asset becomes an empty text, which fails to parse and so ends in the same
    // exception as a malformed description.
    BuildFromText(root, asset != nullptr ? asset->text() : std::string());
}

void SampleNoticePrefab::BuildFromText(eng::GameObject* root, const std::string& text) {
    // With exceptions turned off, a syntax error gives a discarded value; is_object() is false for
    // it, so the check below covers bad syntax as well as a wrong shape.
    const nlohmann::json description = nlohmann::json::parse(text, nullptr, false);
    if (!description.is_object() || !description.contains("entries") || !description["entries"].is_array())
        throw eng::FormatException(std::string("The start-up notice description ") + kDescriptionAddress +
                                   " is missing or not a notice list");
    // The shape check does not look inside the entries, so a setting of the wrong type only shows
    // up while building; the JSON library's error is rethrown as the type callers expect, with its
    // message kept.
    try {
        BuildSequence(root, description);
    } catch (const nlohmann::json::exception& error) {
        throw eng::FormatException(std::string("The start-up notice description ") + kDescriptionAddress +
                                   ": " + error.what());
    }
}

}  // namespace game
