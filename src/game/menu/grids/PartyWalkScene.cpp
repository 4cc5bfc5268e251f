/*
 * Runs the walking scene: sets up the backdrop, the leader and the spawner, then steps them and
 * the walkers in a fixed order each frame. The layout is read first because the sprite sets and
 * the leader's poses are built from it. The walker list is the main shared state: new walkers join
 * at the back and the oldest stands at the front, and the routine, swap and removal methods rely
 * on that order. The backdrop's pause flag, set and cleared through methods here, holds the
 * landscape still during a meeting.
 */
#include "game/menu/grids/PartyWalkScene.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/menu/grids/CaptionPair.h"
#include "game/menu/grids/MusicTrackList.h"
#include "game/menu/grids/PartyLeader.h"
#include "game/menu/grids/PartyWalker.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/menu/grids/WalkerSpawner.h"
#include "game/menu/save/WalkingPoseSets.h"
#include "game/system/assets/AssetNameListTableB.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/ViewerSpriteSet.h"
#include "game/system/messages/MessageTable.h"

namespace game::grids {

namespace {

constexpr std::string_view kSceneOwner = "Walking scene";
constexpr std::int32_t kCaptionKey = 568;
constexpr std::int32_t kCaptionPlayAllKey = 103;
constexpr std::int32_t kCaptionRepeatOneKey = 104;
constexpr eng::Color kCaptionYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

// The digit keys 1 to 8 and the walker and leader routines each asks for.
struct SceneDigitPair {
    eng::KeyCode key;
    std::int32_t walkerRoutine;
    std::int32_t leaderRoutine;
};
// The routine numbers are state numbers of the walker and the leader. Digit 5, for example, gives
// the walker routine 2 (look back) and the leader answer 2, while digit 8 pairs the walker's
// change of places with answer 5.
constexpr std::array<SceneDigitPair, 8> kSceneDigitPairs{{{eng::KeyCode::Alpha1, 1, 1},
                                                          {eng::KeyCode::Alpha2, 1, 2},
                                                          {eng::KeyCode::Alpha3, 1, 3},
                                                          {eng::KeyCode::Alpha4, 2, 1},
                                                          {eng::KeyCode::Alpha5, 2, 2},
                                                          {eng::KeyCode::Alpha6, 2, 3},
                                                          {eng::KeyCode::Alpha7, 3, 4},
                                                          {eng::KeyCode::Alpha8, 4, 5}}};

// Gives an empty string while there is no message table, so a caption can be set before the
// messages exist.
std::string SceneMessage(std::int32_t key) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(key)) : std::string();
}

// The pose sprite when the group holds the name; null otherwise.
eng::Sprite* FindGroupPose(const std::vector<std::string>& inGroup, const std::string& group,
                           const std::string& name) {
    // The asset is requested only for a name the registry lists in the group, so a pose the group
    // lacks ends here as null.
    if (name.empty() || std::find(inGroup.begin(), inGroup.end(), name) == inGroup.end())
        return nullptr;
    return AssetNameListTableB::GetDirect<eng::Sprite>(group, name);
}

// Without a registry store the list is empty, and FindGroupPose then finds nothing.
std::vector<std::string> RegistryNamesIn(const std::string& group) {
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    return registry.HasStore() ? registry.GetAllInGroup(group) : std::vector<std::string>{};
}

}  // namespace

// Defined here because the header only forward-declares ViewerSpriteSet, and destroying the
// unique_ptr members needs the complete type.
PartyWalkScene::PartyWalkScene() = default;
PartyWalkScene::~PartyWalkScene() = default;

void PartyWalkScene::Begin() {
    ReadLayout();
    BuildSpriteSets();
    if (CaptionPair* pair = captions.get(); eng::Alive(pair))
        pair->Clear();
    if (ScrollingBackdrop* landscape = backdrop.get(); eng::Alive(landscape))
        landscape->Begin();
    if (PartyLeader* middle = leader.get(); eng::Alive(middle)) {
        middle->backdrop = backdrop;
        middle->scene = this;
        std::vector<std::int32_t> leaders;
        if (leaderTable != nullptr)
            for (const WalkLeaderRecord& row : *leaderTable)
                leaders.push_back(row.GetInt01());
        const std::int32_t character = PartyLeader::PickCharacter(leaders);
        // Character 0 means no leader was picked. The group then stays empty and LoadSprites is
        // skipped, but the leader still begins with the set it has.
        const std::string group =
            character != 0 ? WalkingPoseSets::CharacterGroup(character, kSceneOwner) : std::string();
        if (!group.empty()) {
            const std::vector<std::string> inGroup = RegistryNamesIn(group);
            // The lookup holds inGroup by reference, so it must not be used after this block ends.
            middle->LoadSprites(layout_, group, character,
                                [&inGroup](const std::string& g, const std::string& name) {
                                    return FindGroupPose(inGroup, g, name);
                                });
        }
        middle->Begin();
    }
    if (WalkerSpawner* maker = spawner.get(); eng::Alive(maker))
        maker->Begin();
    // Begun again, the scene starts without the walkers of before.
    for (const eng::Ref<PartyWalker>& walker : walkers_)
        if (PartyWalker* alive = walker.get(); eng::Alive(alive))
            eng::Object::Destroy(alive->gameObject());
    walkers_.clear();
}

// The order matters for the flags. The leader runs before the walkers, so an answer it sets is
// seen by a walker in the same frame, while an arrival set by a walker reaches the leader in the
// next one.
void PartyWalkScene::Step() {
    HandleDigitKeys();
    if (ScrollingBackdrop* landscape = backdrop.get(); eng::Alive(landscape))
        landscape->Step();
    if (PartyLeader* middle = leader.get(); eng::Alive(middle))
        middle->FrameUpdate();
    if (WalkerSpawner* maker = spawner.get(); eng::Alive(maker))
        maker->Step();
    // A walker that leaves takes the first entry out while this pass runs from the end.
    for (std::size_t index = walkers_.size(); index-- > 0;) {
        // Checked again on each pass because a walker's FrameUpdate can shrink the list. Three
        // walkers are visited as 2, 1, 0, and an empty list runs no pass.
        if (index >= walkers_.size())
            continue;
        if (PartyWalker* walker = walkers_[index].get(); eng::Alive(walker))
            walker->FrameUpdate();
    }
}

void PartyWalkScene::ReadLayout() {
    layout_ = WalkingPoseSets::ReadLayout(layoutText.get(), kSceneOwner);
}

// Uses layout_, so ReadLayout must have run before.
std::unique_ptr<ViewerSpriteSet> PartyWalkScene::BuildSet(std::int32_t characterId) const {
    return WalkingPoseSets::BuildSet(layout_, characterId, kSceneOwner);
}

// Replaces both lists. A row whose set comes back null is skipped, so a position in a list can be
// lower than the row's position in its table; a pairing set therefore carries its pairing with it.
void PartyWalkScene::BuildSpriteSets() {
    leaderSets_.clear();
    pairingSets_.clear();
    if (leaderTable != nullptr)
        for (const WalkLeaderRecord& row : *leaderTable)
            if (std::unique_ptr<ViewerSpriteSet> set = BuildSet(row.GetInt01()))
                leaderSets_.push_back(std::move(set));
    if (pairingTable != nullptr)
        for (const WalkPairingRecord& row : *pairingTable) {
            const RoutinePairing pairing{row.GetId(), row.GetInt01(), row.GetInt02(), row.GetInt03()};
            if (std::unique_ptr<ViewerSpriteSet> set = BuildSet(pairing.characterId))
                pairingSets_.push_back({pairing, std::move(set)});
        }
}

void PartyWalkScene::AddWalker(PartyWalker* walker) {
    walkers_.emplace_back(walker);
}

// Takes only the list entry away; destroying the walker's object is left to the caller, as
// PartyWalker::Leave does.
void PartyWalkScene::RemoveFirstWalker() {
    if (!walkers_.empty())
        walkers_.erase(walkers_.begin());
}

void PartyWalkScene::StartRoutines(const RoutinePairing& pairing) {
    if (walkers_.empty())
        return;
    // The pairing is stored before the routine starts. The walker also starts before the leader:
    // entering routine 1 or 2 clears the leader's answered flag, so an old answer cannot end the
    // new meeting.
    if (PartyWalker* newest = walkers_.back().get(); eng::Alive(newest)) {
        newest->pairing = pairing;
        newest->StartRoutine(pairing.walkerRoutine);
    }
    if (PartyLeader* middle = leader.get(); eng::Alive(middle))
        middle->StartRoutine(pairing.leaderRoutine);
}

void PartyWalkScene::SwapLeaderAndFirstWalker() {
    PartyLeader* middle = leader.get();
    if (walkers_.empty() || !eng::Alive(middle) || !eng::Alive(walkers_.front().get()))
        return;
    PartyWalker* first = walkers_.front().get();
    // Both copies are taken before either set is replaced; otherwise the second copy would come
    // from a look that had already been exchanged.
    std::unique_ptr<ViewerSpriteSet> walkerLook = first->CopyOfSet();
    std::unique_ptr<ViewerSpriteSet> leaderLook = middle->CopyOfSet();
    middle->SetSpriteSet(std::move(walkerLook));
    first->SetSpriteSet(std::move(leaderLook));
}

void PartyWalkScene::PauseBackdrop() {
    if (ScrollingBackdrop* landscape = backdrop.get(); eng::Alive(landscape))
        landscape->paused = true;
}

bool PartyWalkScene::IsBackdropPaused() const {
    const ScrollingBackdrop* landscape = backdrop.get();
    return eng::Alive(landscape) && landscape->paused;
}

// With no live leader the landscape stays as it is, paused or not.
void PartyWalkScene::ResumeBackdropIfLeaderStands() {
    ScrollingBackdrop* landscape = backdrop.get();
    const PartyLeader* middle = leader.get();
    if (eng::Alive(landscape) && eng::Alive(middle) && middle->stands)
        landscape->paused = false;
}

void PartyWalkScene::SetCaption(bool flag) {
    CaptionPair* pair = captions.get();
    if (!eng::Alive(pair))
        return;
    UiExtensions::SetTextSafe(pair->first.get(), SceneMessage(kCaptionKey));
    UiExtensions::SetTextSafe(pair->second.get(),
                              SceneMessage(flag ? kCaptionPlayAllKey : kCaptionRepeatOneKey));
    UiExtensions::SetColorSafe(pair->second.get(), flag ? kCaptionYellow : eng::Color::white());
}

// Works only while the list is empty, which keeps a key press from adding a second walker to a
// meeting.
void PartyWalkScene::HandleDigitKeys() {
    if (!walkers_.empty())
        return;
    WalkerSpawner* maker = spawner.get();
    if (!eng::Alive(maker))
        return;
    // The first pressed key in table order wins: with 1 and 2 pressed in the same frame, only the
    // pair for 1 is spawned.
    for (const SceneDigitPair& digit : kSceneDigitPairs)
        if (eng::Input::GetKeyDown(digit.key)) {
            maker->SpawnWithRoutines(digit.walkerRoutine, digit.leaderRoutine);
            return;
        }
}

// A missing track list counts as stopped music.
bool PartyWalkScene::Playing() const {
    const MusicTrackList* list = trackList.get();
    return eng::Alive(list) && list->playing;
}

}  // namespace game::grids
