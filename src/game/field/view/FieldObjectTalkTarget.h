#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/field/movement/TalkTargetActor.h"

namespace eng {
class Component;
}

namespace game {

class FieldActor;
class IFieldObject;

// One of the map's interactive objects (a game object with an IFieldObject component, its actor and marker)
// as the talk target tracker sees it: its actor's view, the map record of its object, its marker. It reacts
// while its actor stands still and turns by the signs given (an object of the no-turn kind never turns). The
// object is held by reference: once it is destroyed the view reads inactive.
class FieldObjectTalkTarget final : public TalkTargetActor {
public:
    // The talk target of the component's game object, or null when it has no IFieldObject with an actor and
    // a marker.
    static std::shared_ptr<FieldObjectTalkTarget> Wrap(eng::Component* component);

    bool IsViewActive() const override;
    eng::Vector3 GetLocalPosition() const override;
    eng::Vector3 GetWorldPosition() const override;
    const FieldObjectData* GetRecord() const override;
    FieldActorMarker* GetMarker() const override;
    bool IsReacting() const override { return false; }
    bool CanReact() const override;
    bool IgnoresHeight() const override { return false; }
    std::int32_t GetKind() const override;
    bool TurnToDirection(const eng::Vector2& signs) override;
    void FaceTowards(const eng::Vector2& towardsPlayer) override;
    void Release() override;
    void SetMode(std::int32_t mode) override;

    FieldActor* GetActor() const { return actor_.get(); }
    IFieldObject* GetObject() const { return object_; }

private:
    FieldObjectTalkTarget(eng::Component* component, IFieldObject* object, FieldActor* actor);

    eng::Ref<eng::Component> component_;
    IFieldObject* object_ = nullptr;
    eng::Ref<FieldActor> actor_;
};

}  // namespace game
