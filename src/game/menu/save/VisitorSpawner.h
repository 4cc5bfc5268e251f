#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/menu/save/ParadeCue.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class ParadeController;
class ParadeVisitor;
class SceneryScroller;

// Who walks into the parade next and when: a queue holding each visitor character once a fill in random order
// (never the leader's character, never the one that ended the previous fill); while the music plays, once an
// interval, the head of the queue walks in when the stage is empty, with the states of its record. The parade
// starts it and updates it every frame. Main thread only.
class VisitorSpawner : public eng::Component {
public:
    // Where the visitor prefab is registered.
    static constexpr const char* kPrefabGroup = "viewer_parts";
    static constexpr const char* kPrefabName = "ParadeVisitor";

    // The visitor prefab resolved (unless set), the cue table loaded, the queue filled.
    void Start();
    // One cue per visitor record, under its key (a later record of one key replaces the earlier).
    void LoadCueTable();
    // A fill of the parade's visitor sets appended; the previous character becomes the fill's last one.
    void RefillQueue();
    // An empty queue is refilled (and nothing spawns this time); nothing while a visitor is on stage;
    // otherwise the head walks in with its record's states.
    void SpawnNext();
    // A visitor without a set entering the given states at once (the cue's flag and character are 1).
    void SpawnWith(std::int32_t visitorState, std::int32_t leaderState);
    // While the host plays: every spawn interval, SpawnNext.
    void Update();

    const std::vector<VisitorSpriteSet>& Queue() const { return queue_; }
    const std::map<std::int32_t, ParadeCue>& CueTable() const { return cues_; }
    std::int32_t PreviousCharacter() const { return previousCharacter_; }
    float SpawnInterval() const { return spawnInterval_; }
    eng::GameObject* VisitorParent() const { return visitorParent.get(); }

    // Scene settings.
    eng::Ref<ParadeController> parade;
    eng::Ref<SceneryScroller> scroller;
    eng::Ref<eng::GameObject> visitorPrefab;
    eng::Ref<eng::GameObject> visitorParent;

    std::string TypeName() const override { return "VisitorSpawner"; }

protected:
    // A copy of the visitor prefab under the parent; null without a prefab.
    virtual eng::GameObject* MakeInstance(eng::Transform* parent);

private:
    // The instance made and placed first among its siblings at (0, 0), with the parade and the scroller;
    // null when the prefab has no visitor.
    ParadeVisitor* MakeVisitor(const VisitorSpriteSet* look);

    std::map<std::int32_t, ParadeCue> cues_;
    std::vector<VisitorSpriteSet> queue_;
    std::int32_t previousCharacter_ = -1;
    float spawnInterval_ = 1.0f;
    float timer_ = 0.0f;
};

}  // namespace game
