/*
 * Runs the opening event once on the shared event manager and reports how it went. Begin checks
 * the preconditions, lends the manager a script provider if it has none and starts the event with
 * a listener. The caller then steps frames while Running holds, and End stops what is left,
 * withdraws the provider and writes the result. The Session links these steps: the manager's
 * callbacks write into its outcome, which Running and End read.
 */
#include "game/app/OpeningSceneDemo.h"

#include <optional>

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineHost.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/manager/EventManager.h"
#include "game/field/events/IEventListener.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// Event scripts straight from the data folder's `events/` files.
class DataFolderScripts final : public IEventScriptProvider {
public:
    std::optional<std::string> GetScriptText(const std::string& eventName) override {
        // The name "opening" becomes the address "events/opening".
        const std::string address = "events/" + eventName;
        eng::TextAsset* asset = eng::Engine::Current().assets().LoadText(address);
        if (asset == nullptr)
            return std::nullopt;
        // The text is copied out before Release, so the returned string does not depend on the
        // asset staying loaded.
        std::string text = asset->text();
        eng::Engine::Current().assets().Release(address);
        return text;
    }
    bool IsPrefixFlagSet() const override { return false; }
};

class Outcome final : public IEventListener {
public:
    void OnEnded(std::int32_t, std::int64_t, std::int64_t) override { ended = true; }
    void OnError(const ScriptException& error) override { problem = error.what(); }
    // Shares the error's string, so a warning also makes Running false, and a later message
    // replaces an earlier one.
    void OnWarning(const ScriptWarningException& warning) override { problem = warning.what(); }
    bool ended = false;
    std::string problem;
};

std::string Describe(const OwnedCharacter& character) {
    const PartyMemberStatus* status = character.GetParameters();
    return fmt::format("{} (character {}), level {}", character.GetName(), character.GetCharacterId(),
                       status == nullptr ? 0 : status->GetLevel());
}

}  // namespace

std::vector<std::string> OpeningSceneDemo::DescribeParty() {
    const UserDataManager& user = UserDataManager::Instance();
    std::vector<std::string> lines;
    const auto& formation = user.Formation();
    for (std::size_t place = 0; place < formation.size(); ++place) {
        // Despite the getter's name, this is matched against the owned character's GetId, not the
        // GetCharacterId that Describe prints. An id of 0 leaves the place "free".
        const std::int32_t id = formation[place]->GetCharacterId();
        std::string who = "free";
        for (const auto& character : UserDataManager::Instance().Characters()) {
            if (id != 0 && character->GetId() == id)
                who = Describe(*character) + fmt::format(", row {}", formation[place]->GetPlacement());
        }
        // A filled place reads like "place 0: Ada (character 1), level 3, row 2", an empty one
        // "place 1: free".
        lines.push_back(fmt::format("place {}: {}", place, who));
    }
    for (const auto& character : UserDataManager::Instance().Characters()) {
        if (character->IsActive() && !user.IsInFormation(character->GetId()))
            lines.push_back("in reserve: " + Describe(*character));
    }
    lines.push_back(fmt::format(
        "remembered rows (script variable Int {}): {}", EventCommands::kRememberedRowIndex,
        ScriptVariables::Instance().Get(ScriptVariableKind::VInt, EventCommands::kRememberedRowIndex)));
    return lines;
}

struct OpeningSceneDemo::Session {
    DataFolderScripts scripts;
    Outcome outcome;
    bool provided = false;
};

// Constructor and destructor are defined here because unique_ptr can only delete a Session where
// the type is complete.
OpeningSceneDemo::OpeningSceneDemo() = default;
OpeningSceneDemo::~OpeningSceneDemo() = default;

OpeningSceneDemo::Start OpeningSceneDemo::Begin(const Writer& out, const Writer& err) {
    if (session_ != nullptr || !EventManager::HasInstance() ||
        UserDataManager::Instance().Characters().size() != 1)
        return Start::NothingToRun;
    EventManager& manager = *EventManager::Instance();
    auto session = std::make_unique<Session>();
    const std::optional<std::string> text = session->scripts.GetScriptText(kEventName);
    // Returning here leaves the manager untouched and session_ null, so Begin can be tried again
    // later.
    if (!text || manager.IsRunning())
        return Start::NothingToRun;
    // Remembers whether the provider is ours, so that End clears only what Begin set and leaves
    // one set by others in place.
    session->provided = manager.GetScriptProvider() == nullptr;
    if (session->provided)
        manager.SetScriptProvider(&session->scripts);
    out(fmt::format("kestrel: opening scene: the new game's party is {}",
                    Describe(*UserDataManager::Instance().Characters().front())));
    const bool started = manager.StartEvent(text, &session->outcome, false);
    // Kept even when the start failed, since End works from session_. The move changes only the
    // owner: the Session stays at its heap address, so the pointers given to the manager still
    // hold.
    session_ = std::move(session);
    if (started)
        return Start::Started;
    End(0, out, err);
    return Start::Failed;
}

bool OpeningSceneDemo::Running() const {
    return session_ != nullptr && !session_->outcome.ended && session_->outcome.problem.empty();
}

bool OpeningSceneDemo::End(int frames, const Writer& out, const Writer& err) {
    if (session_ == nullptr)
        return true;
    // Emptying session_ first makes a second End a silent success, while the local keeps the
    // listener and scripts alive until the manager has stopped and let go of them.
    const std::unique_ptr<Session> session = std::move(session_);
    if (EventManager::HasInstance()) {
        EventManager& manager = *EventManager::Instance();
        if (manager.IsRunning())
            manager.StopAll();
        if (session->provided)
            manager.ClearScriptProvider(&session->scripts);
    }
    if (!session->outcome.ended) {
        // A recorded problem takes precedence; without one, 0 frames means a failed start, and
        // 1200 gives "it did not end in 1200 frames".
        err(fmt::format("kestrel: opening scene: {}",
                        !session->outcome.problem.empty() ? session->outcome.problem
                        : frames == 0                     ? std::string("the event did not start")
                                      : fmt::format("it did not end in {} frames", frames)));
        return false;
    }
    out(fmt::format("kestrel: opening scene: ended after {} frames; the party:", frames));
    for (const std::string& line : DescribeParty())
        out("kestrel: opening scene:   " + line);
    return true;
}

bool OpeningSceneDemo::Run(eng::EngineHost& host, const Writer& out, const Writer& err) {
    OpeningSceneDemo demo;
    const Start start = demo.Begin(out, err);
    // NothingToRun counts as success; for Failed, Begin has already called End.
    if (start != Start::Started)
        return start == Start::NothingToRun;
    int frames = 0;
    // An event that ends during the 1200th frame still succeeds, because End looks at the outcome
    // and not at the count.
    while (demo.Running() && frames < kFrameLimit) {
        host.RunFrame();
        ++frames;
    }
    return demo.End(frames, out, err);
}

}  // namespace game
