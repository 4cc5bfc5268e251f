/*
 * Makes sure the asset loader and the message table exist, then loads the tables in a coroutine
 * that fills one report. The registry table comes first: without a store in the object registry
 * the message load is not tried. Success and failure run on to the same end, one log line and then
 * the callback.
 */
#include "game/system/messages/MessageTableStartup.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/messages/MessageTable.h"

namespace game {

void MessageTableStartup::EnsureManagers() {
    if (AssetLoader::HasInstance() && MessageTable::HasInstance())
        return;
    // Reached only when at least one of the two is missing; the holder gets just the missing ones,
    // so an existing instance is never doubled.
    eng::GameObject* holder = eng::GameObject::Create("MessageTableManagers");
    eng::Object::DontDestroyOnLoad(holder);
    if (!AssetLoader::HasInstance())
        holder->AddComponent<AssetLoader>();
    if (!MessageTable::HasInstance())
        holder->AddComponent<MessageTable>();
}

eng::Routine MessageTableStartup::LoadAllRoutine(std::function<void(const MessageTableLoadReport&)> done) {
    if (!ObjectRegistry::Instance().HasStore())
        co_yield AssetLoader::LoadRegistryTableRoutine();
    MessageTableLoadReport report;
    // The yield hands back no result, so the store is asked for again to learn whether the
    // registry load worked. On failure the language is not read and the report keeps id 0.
    if (!ObjectRegistry::Instance().HasStore()) {
        report.error =
            fmt::format("the registry table '{}' could not be loaded", AssetLoader::kRegistryTableAddress);
    } else {
        const eng::Ref<MessageTable> table = MessageTable::Instance();
        table->Reset();
        report.language = table->GetLanguage();
        co_yield table->LoadRoutine();
        // The component can be destroyed while the routine is suspended, so the reference is
        // tested before anything is read through it.
        if (!table) {
            report.error = "the message tables were destroyed while they loaded";
        } else {
            report.loaded = table->IsLoaded();
            report.messages = table->MessageCount();
            report.speakerNames = table->SpeakerNameCount();
            report.aliases = table->AliasCount();
            report.error = table->LoadError();
        }
    }
    const std::string language = GameLanguage::Name(report.language);
    if (report.loaded)
        eng::Debug::Log(
            fmt::format("Message tables loaded in {} (language {}): {} texts, {} speaker names, {} aliases",
                        language, report.language, report.messages, report.speakerNames, report.aliases));
    else
        eng::Debug::LogError(fmt::format("Message tables did not load in {} (language {}): {}", language,
                                         report.language, report.error));
    if (done)
        done(report);
}

void MessageTableStartup::Start(std::function<void(const MessageTableLoadReport&)> done) {
    EnsureManagers();
    // The table component runs the routine, so EnsureManagers has to come first.
    MessageTable::Instance()->StartCoroutine(LoadAllRoutine(std::move(done)));
}

}  // namespace game
