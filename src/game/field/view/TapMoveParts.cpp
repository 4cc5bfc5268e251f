/*
 * Assembles in code the object tree the tap handler draws with: a root with separate children for
 * the tap effect, the destination marker with its pointer, and the route line. Build creates each
 * child, adds its components, defines the animator states and stores the results in a
 * TapMoveParts, which TapMoveHandler::Setup reads.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/actors/AnimatedFieldObject.h"
#include "game/field/actors/FieldTouchMarker.h"
#include "game/field/map/RouteLineMesh.h"
#include "game/field/view/TapMoveHandler.h"

namespace game {

namespace {

constexpr float kMarkerStateSeconds = 0.5f;
constexpr float kPointerSeconds = 1.0f;

// A null parent is allowed and leaves the new object unparented, which lets Build accept a null
// parent too.
eng::GameObject* Child(const char* name, eng::Transform* parent) {
    eng::GameObject* object = eng::GameObject::Create(name);
    if (parent != nullptr)
        object->transform()->SetParent(parent, false);
    return object;
}

}  // namespace

TapMoveParts* TapMoveParts::Build(eng::Transform* parent) {
    eng::GameObject* root = Child("TapMoveParts", parent);
    auto* parts = root->AddComponent<TapMoveParts>();

    eng::GameObject* effect = Child("TapEffect", root->transform());
    effect->AddComponent<eng::SpriteRenderer>();
    auto* effectAnimator = effect->AddComponent<eng::Animator>();
    // PlayTapEffect plays these states by the same constants, so a motion it asks for has to be
    // defined here.
    effectAnimator->DefineState(TapMoveHandler::kAcceptMotion, false, kEffectSeconds);
    effectAnimator->DefineState(TapMoveHandler::kRejectMotion, false, kEffectSeconds);
    // Stored as a plain component; Setup finds the animator again through its game object.
    parts->effect = effectAnimator;

    eng::GameObject* markerObject = Child("TapMarker", root->transform());
    auto* marker = markerObject->AddComponent<FieldTouchMarker>();
    marker->markerRenderer =
        Child("MarkerSprite", markerObject->transform())->AddComponent<eng::SpriteRenderer>();
    marker->animator = markerObject->AddComponent<eng::Animator>();
    marker->animator->DefineState(FieldTouchMarker::kShowState, false, kMarkerStateSeconds);
    marker->animator->DefineState(FieldTouchMarker::kDismissState, false, kMarkerStateSeconds);
    // The marker leaves its show state for its dismiss state once the dismiss flag is true.
    marker->animator->AddBoolTransition(FieldTouchMarker::kDismissFlag, true, FieldTouchMarker::kShowState,
                                        FieldTouchMarker::kDismissState);
    eng::GameObject* pointerObject = Child("Pointer", markerObject->transform());
    auto* pointer = pointerObject->AddComponent<AnimatedFieldObject>();
    eng::GameObject* body = Child("Body", pointerObject->transform());
    pointer->bodyRenderer = body->AddComponent<eng::SpriteRenderer>();
    pointer->animator = body->AddComponent<eng::Animator>();
    pointer->animator->DefineState(AnimatedFieldObject::kDirectionalState, true, kPointerSeconds);
    pointer->animator->DefineState(AnimatedFieldObject::kNeutralState, true, kPointerSeconds);
    marker->pointer = pointer;
    // Deactivated only after its parts are in place. The effect object is still active at this
    // point, and Setup hides it.
    markerObject->SetActive(false);
    parts->marker = marker;

    eng::GameObject* lineObject = Child("RouteLine", root->transform());
    auto* line = lineObject->AddComponent<RouteLineMesh>();
    line->meshFilter = lineObject->AddComponent<eng::MeshFilter>();
    line->meshRenderer = lineObject->AddComponent<eng::MeshRenderer>();
    line->materialTemplate = eng::Material::Create("RouteLine");
    line->layerParent = Child("RouteLineLayers", lineObject->transform())->transform();
    parts->routeLine = line;
    return parts;
}

}  // namespace game
