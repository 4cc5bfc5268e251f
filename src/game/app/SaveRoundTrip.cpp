#include "game/app/SaveRoundTrip.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/Time.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

std::vector<std::string> CharacterTexts() {
    std::vector<std::string> texts;
    for (const auto& character : UserDataManager::Instance().Characters())
        texts.push_back(character->ToJson());
    return texts;
}

}  // namespace

std::string SaveRoundTrip::UserDataText(double playTime) {
    UserDataManager& user = UserDataManager::Instance();
    const double running = user.GetPlayTime();
    user.SetPlayTime(playTime);
    std::string text = user.ToJson(false);
    user.SetPlayTime(running);
    return text;
}

SaveRoundTrip::Snapshot SaveRoundTrip::Snapshot::Take(double playTime) {
    Snapshot snapshot;
    snapshot.userData = UserDataText(playTime);
    snapshot.characters = CharacterTexts();
    snapshot.variables = ScriptVariables::Instance().ToJson();
    snapshot.location.Assign(FieldLocationState::Instance());
    return snapshot;
}

std::string SaveRoundTrip::Snapshot::DifferenceFromGame(double playTime) const {
    if (UserDataText(playTime) != userData)
        return "the user data";
    const std::vector<std::string> now = CharacterTexts();
    if (now.size() != characters.size())
        return fmt::format("the character count ({} saved, {} loaded)", characters.size(), now.size());
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i] != characters[i])
            return fmt::format("character {}", i + 1);
    if (ScriptVariables::Instance().ToJson() != variables)
        return "the script variables";
    const std::string where = FieldLocationState::Difference(location, FieldLocationState::Instance());
    if (!where.empty())
        return "the field location: " + where;
    return {};
}

std::int32_t SaveRoundTrip::EnsureParty(std::int32_t count) {
    UserDataManager& user = UserDataManager::Instance();
    if (user.Characters().empty() && MasterData::HasInstance()) {
        if (const auto* records = MasterData::Instance()->GetAll<CharacterRecord>()) {
            std::int32_t made = 0;
            for (const CharacterRecord& record : *records) {
                if (made++ >= count)
                    break;
                CharacterCreation::CreateFromMaster(&record, "");
            }
            // The party knows its members' jobs, as a loaded game would.
            UserDataRestore::CompleteKnownJobs(user);
        }
    }
    return static_cast<std::int32_t>(user.Characters().size());
}

eng::Routine SaveRoundTrip::Run(std::int32_t slot, SaveRoundTripResult& result) {
    result = SaveRoundTripResult{};
    UserDataManager& user = UserDataManager::Instance();
    SaveManager& saves = SaveManager::Instance();
    result.folder = SaveManager::GetSaveDirectory();

    // The save manager writes only once it knows its slots: read them unless a read has already run to its
    // end (the title's), which saves since have kept current.
    if (!saves.HasReadAll())
        co_yield saves.LoadAll();
    const double savedPlayTime = user.GetPlayTime();
    Snapshot before = Snapshot::Take(savedPlayTime);
    result.saveCode = saves.SaveToSlot(slot, nullptr, false);
    if (result.saveCode != 1) {
        result.finished = true;
        co_return;
    }
    // The save wrote the location as it stands after its capture.
    before.location.Assign(FieldLocationState::Instance());

    // Nothing of the running game may help the load: it must come from the file alone.
    user.Clear();
    ScriptVariables::Instance().Clear();
    FieldLocationState::Instance().Reset();
    // A running game counts play time every frame, the frames of the load included: the loaded time may be
    // ahead of the saved one by at most the time the load took.
    const double loadStart = eng::Time::unscaledTimeAsDouble();
    co_yield saves.LoadAll();
    co_yield saves.LoadGame(slot, [&result](bool ok) { result.loaded = ok; });
    result.characters = static_cast<std::int32_t>(user.Characters().size());
    if (result.loaded) {
        const double ahead = user.GetPlayTime() - savedPlayTime;
        const double loadTime = eng::Time::unscaledTimeAsDouble() - loadStart;
        if (ahead >= 0.0 && ahead <= loadTime + 1e-6)
            user.SetPlayTime(savedPlayTime);
        result.difference = before.DifferenceFromGame(user.GetPlayTime());
        result.equal = result.difference.empty();
    }
    result.finished = true;
}

}  // namespace game
