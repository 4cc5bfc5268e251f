/*
 * Keeps one holder for the whole process and, apart from it, a table of handler installers. The
 * boot flow's routine makes sure a run context exists; the message variables and the mode handler
 * are then taken from that context. The installer table is filled by registration, which has to
 * come before the install that looks a name up.
 */
#include "game/system/debug/SharedContext.h"

#include <algorithm>
#include <exception>
#include <map>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/data/master/MasterRecord.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {
constexpr const char* kModulePrefix = "game::";

std::unique_ptr<SharedContext>& Holder() {
    static std::unique_ptr<SharedContext> holder;
    // A reset destroys the holder with its context, handler and start-up task, and the next
    // Instance call creates an empty one. References and pointers obtained earlier must not be
    // kept across it.
    ENG_REGISTER_STATIC_RESET([] { holder.reset(); });
    return holder;
}

// Installers are part of the program, not of a run: they stay registered across engine resets.
std::map<std::string, SharedContext::Installer>& Installers() {
    // A local static exists from its first use, so types can be registered even during static
    // initialisation.
    static std::map<std::string, SharedContext::Installer> installers;
    return installers;
}
}  // namespace

SharedContext& SharedContext::Instance() {
    std::unique_ptr<SharedContext>& holder = Holder();
    if (!holder)
        holder = std::make_unique<SharedContext>();
    return *holder;
}

bool RunContext::MatchesCatalogueEntry(const MasterRecord* record) const {
    return record != nullptr && std::find(catalogueEntryIds.begin(), catalogueEntryIds.end(),
                                          record->GetId()) != catalogueEntryIds.end();
}

RunContext* SharedContext::GetCurrent() {
    return Instance().current_.get();
}

eng::Routine SharedContext::StartRoutine(SharedContext& holder) {
    // A context set by a launcher is kept. There is no wait in this routine, so it finishes in the
    // step that runs it.
    if (!holder.current_)
        holder.current_ = std::make_shared<RunContext>();
    co_return;
}

void SharedContext::ApplyMessageVariables() {
    RunContext* context = GetCurrent();
    if (context == nullptr)
        return;
    MessageTable& messages = *MessageTable::Instance();
    // Each text is fetched after the earlier variables were set, so an entry's message can use a
    // variable that an entry before it supplies.
    for (const MessageVariableEntry& entry : context->messageVariables)
        messages.SetVariable(entry.variableName, messages.Get(entry.messageKey, true));
}

void SharedContext::InstallHandlerFromContext() {
    RunContext* context = GetCurrent();
    if (context == nullptr)
        throw eng::NullReferenceException(
            "The shared context has no current context to install a handler from");
    const std::string& typeName = context->handlerTypeName;
    if (typeName.empty())
        return;
    auto& installers = Installers();
    // The prefixed name is tried first: "Foo" finds "game::Foo" ahead of a plain "Foo". A name
    // already written as "game::Foo" is found by the second search.
    auto it = installers.find(kModulePrefix + typeName);
    if (it == installers.end())
        it = installers.find(typeName);
    if (it == installers.end()) {
        eng::Debug::LogError(fmt::format("Mode handler type '{}' was not found", typeName));
        return;
    }
    try {
        it->second();
    } catch (const std::exception& e) {
        eng::Debug::LogError(fmt::format("Mode handler type '{}' failed to install: {}", typeName, e.what()));
        return;
    }
    // An installer returns nothing, so the holder itself is checked for a handler.
    if (!Instance().handler_)
        eng::Debug::LogError(fmt::format("Mode handler type '{}' installed no handler", typeName));
}

void SharedContext::RegisterHandlerType(const std::string& typeName, Installer installer) {
    // Registering a name again replaces its installer.
    Installers()[typeName] = std::move(installer);
}

}  // namespace game
