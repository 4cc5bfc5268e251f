#pragma once

// A stage for the parade's parts: a stub host, a 1920-wide stage with the scroller and its two tiles, a
// leader at x = 960 with a 96 × 96 image, and pose sets whose ten frames are named after their owner and
// frame (each sprite is named as its frame, so a frame shows as "<who><frame>").

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/save/ParadeController.h"
#include "game/menu/save/ParadeHost.h"
#include "game/menu/save/ParadeLeader.h"
#include "game/menu/save/ParadeVisitor.h"
#include "game/menu/save/SceneryScroller.h"
#include "game/menu/save/SceneryStrip.h"
#include "game/menu/save/VisitorSpawner.h"
#include "game/system/assets/ViewerSpriteSet.h"
#include "support/UiObjects.h"

namespace parade_test {

class StubHost : public game::ParadeHost {
public:
    bool IsPlaying() const override { return playing; }
    game::SceneryScroller* PauseTarget() const override { return target; }
    const game::RecordDictionary<game::WalkLeaderRecord>* LeaderTable() const override {
        return leaders.get();
    }
    const game::RecordDictionary<game::WalkPairingRecord>* VisitorTable() const override {
        return visitors.get();
    }
    const eng::TextAsset* LayoutAsset() const override { return layout; }

    bool playing = true;
    game::SceneryScroller* target = nullptr;
    std::unique_ptr<game::RecordDictionary<game::WalkLeaderRecord>> leaders;
    std::unique_ptr<game::RecordDictionary<game::WalkPairingRecord>> visitors;
    const eng::TextAsset* layout = nullptr;
};

inline eng::RectTransform* RectOf(eng::Component* part) {
    return dynamic_cast<eng::RectTransform*>(part->transform());
}

// Ten frames named "<who>0" to "<who>9", each a sprite of the given pixel size.
inline std::unique_ptr<game::ViewerSpriteSet> PoseSet(const std::string& who, float width = 32.0f,
                                                      float height = 32.0f) {
    auto set = std::make_unique<game::ViewerSpriteSet>();
    set->names.clear();
    for (int frame = 0; frame < 10; ++frame) {
        const std::string name = who + std::to_string(frame);
        set->names.push_back(name);
        set->AddSprite(frame, eng::Sprite::Create(name, eng::Rect(0, 0, width, height)));
    }
    return set;
}

inline std::string Shown(const eng::Image* image) {
    return image->sprite() != nullptr ? image->sprite()->name() : "";
}

// A spawner that makes visitors as the sample's prefab does (a visitor with an image child), or an object
// without a visitor.
class StageSpawner : public game::VisitorSpawner {
public:
    bool withVisitor = true;

protected:
    eng::GameObject* MakeInstance(eng::Transform* parent) override {
        eng::GameObject* object = testing_support::Child(parent->gameObject(), "Visitor");
        if (withVisitor) {
            auto* visitor = object->AddComponent<game::ParadeVisitor>();
            visitor->image = testing_support::Child(object, "Image")->AddComponent<eng::Image>();
        }
        return object;
    }
};

// The parade's parts on one stage, not started; the scroller runs at 100 units a second.
struct Stage {
    Stage() {
        eng::Time::set_maximumDeltaTime(1.0f);
        eng::GameObject* root = testing_support::Child(nullptr, "Stage");
        strip = root->AddComponent<game::SceneryStrip>();
        RectOf(strip)->set_sizeDelta({1920.0f, 1080.0f});
        scroller = root->AddComponent<game::SceneryScroller>();
        scroller->strip = strip;
        strip->scroller = scroller;
        scroller->SetSpeed(100.0f);
        for (const char* name : {"Tile0", "Tile1"}) {
            eng::GameObject* tile = testing_support::Child(root, name);
            strip->tiles.emplace_back(dynamic_cast<eng::RectTransform*>(tile->transform()));
            strip->images.emplace_back(tile->AddComponent<eng::Image>());
        }
        parade = root->AddComponent<game::ParadeController>();
        parade->scroller = scroller;
        parade->SetHost(&host);
        host.target = scroller;
        eng::GameObject* leaderObject = testing_support::Child(root, "Leader");
        leader = leaderObject->AddComponent<game::ParadeLeader>();
        leader->image = testing_support::Child(leaderObject, "Image")->AddComponent<eng::Image>();
        RectOf(leader->image.get())->set_sizeDelta({96.0f, 96.0f});
        leader->transform()->set_localPosition({960.0f, 0.0f, 0.0f});
        leader->parade = parade;
        parade->leader = leader;
        spawner = root->AddComponent<StageSpawner>();
        spawner->parade = parade;
        spawner->scroller = scroller;
        parade->spawner = spawner;
        visitorParent = testing_support::Child(root, "Visitors");
        spawner->visitorParent = visitorParent;
    }

    // A visitor made as the spawner's prefab would be: a visitor with a 32 × 32 image child.
    game::ParadeVisitor* MakeVisitor(std::unique_ptr<game::ViewerSpriteSet> set) {
        eng::GameObject* object = testing_support::Child(visitorParent, "Visitor");
        auto* visitor = object->AddComponent<game::ParadeVisitor>();
        visitor->image = testing_support::Child(object, "Image")->AddComponent<eng::Image>();
        visitor->SetSpriteSet(std::move(set));
        visitor->Start();
        parade->AddVisitor(visitor);
        visitor->parade = parade;
        visitor->scroller = scroller;
        return visitor;
    }

    StubHost host;
    game::SceneryStrip* strip = nullptr;
    game::SceneryScroller* scroller = nullptr;
    game::ParadeController* parade = nullptr;
    game::ParadeLeader* leader = nullptr;
    StageSpawner* spawner = nullptr;
    eng::GameObject* visitorParent = nullptr;
};

}  // namespace parade_test
