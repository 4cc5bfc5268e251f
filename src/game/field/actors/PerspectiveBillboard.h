#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace eng {
class Camera;
}  // namespace eng

namespace game {

class FieldActor;
class FieldActorVisual;

// The view as one projection of the perspective camera saw it, handed to every billboard that frame.
struct ProjectionSnapshot {
    float aspect = 1.0f;
    eng::Vector2 layerSize;
    eng::Vector3 focus;
    float viewportY = 0.0f;
    float pitchRadians = 0.0f;
    float flatness = 1.0f;
    eng::Quaternion pivotRotation;
    eng::Vector3 cameraPosition;
    eng::Quaternion viewRotation;
    float fieldOfView = 60.0f;
    float depthScale = 1.0f;
    float ratio = 1.0f;
};

// One actor standing above the tilted ground of the perspective view, at an altitude that follows the view's
// blend from a start height (blend 0) to an end height (blend 1): the player's vehicle with the default rules
// stands 320 units high flat and 24 tilted. The billboard has its own root object (put on the ground point
// and turned like the camera's pivot) and a height child under it (raised by the altitude); each projection
// moves the actor's view root to the height child and keeps an optional second visual (the billboard visual,
// which plays the ascend, descend and frame motions) in step with the actor. The camera holds one for the
// player and a list the map builder makes for the map's animated objects. Main thread only.
class PerspectiveBillboard {
public:
    // The motions of a billboard visual: a prefix and the motion set's suffix ("" or the alternate one).
    static constexpr const char* kAscendMotion = "ascend";
    static constexpr const char* kDescendMotion = "descend";
    static constexpr const char* kFrameMotion = "frame";
    static constexpr const char* kAlternateSuffix = "_alt";
    // The height child's name.
    static constexpr const char* kHeightObjectName = "BillboardHeight";
    // Actors parked at or right of this x are not projected.
    static constexpr float kParkedX = 30000.0f;
    // How far right of the flat view the projected copy stands.
    static constexpr float kProjectedOffset = 5000.0f;

    // The objects under `parent` (the root: scale one, at the world origin), size (1, 1), plain motions.
    explicit PerspectiveBillboard(eng::Transform* parent);
    // Then attached to the actor and visual (NullReferenceException for no actor).
    PerspectiveBillboard(FieldActor* actor, FieldActorVisual* visual, eng::Transform* parent, bool listen);

    void CreateObjects(eng::Transform* parent);
    // The game objects of the actor, the visual, the root and the height child, in that order, destroyed
    // where alive, and forgotten.
    void DestroyObjects();
    // Takes the actor and visual (a previous visual is hidden at once when none comes); with listen the
    // visual becomes the actor's fade listener where it is one. The size is the actor's object size.
    void Attach(FieldActor* actor, FieldActorVisual* visual, bool listen);
    // The actor's view root back to scale one, no rotation and where it stood when attached, its fade
    // listener dropped; both forgotten.
    void Detach();
    // As Detach without forgetting; a character's effect companion shows again and the visual's renderer is
    // switched off.
    void Restore();
    bool HasId(std::int32_t id) const;
    // The rules' altitude range for the key, the blend at 0; the visual takes the actor's appearance (its
    // frame count read), its body height, is hidden and shows the end of its ascend motion.
    void SetAltitudeFromRules(float key);
    // altitude = lerp(from, to, b) with b clamped to [0, 1]; answers it.
    float SetBlend(float b);
    // The visual plays its descend (ascend) motion over the seconds with its timing curve; a visual without
    // the motion is left as it is. An immediate ascend shows the motion's end at once.
    void PlayDescend(float seconds);
    void PlayAscend(bool immediate, float seconds);
    // The plain or alternate motion set; a visual without frames shows the end of its ascend motion.
    void SetMotionSet(bool plain);
    // A second visual is hidden at once (an actor that is its own visual stays shown).
    void FadeOutVisual();
    // A fade listener of the actor is told the actor faded out, then dropped.
    void DetachListener();
    // Puts the root on the ground point under the actor, raises the height child by the altitude and brings
    // the actor's view root (and the billboard visual) there, scaled for the view's depth.
    void Project(const eng::Camera* camera, const eng::Vector3& scroll, float roll,
                 const ProjectionSnapshot& s);

    // The ascend curve eases out, the descend curve eases in.
    static float AscendCurve(float t);
    static float DescendCurve(float t);

    FieldActor* GetActor() const { return actor_.get(); }
    FieldActorVisual* GetVisual() const { return visual_.get(); }
    eng::Transform* GetRoot() const { return root_.get(); }
    eng::Transform* GetHeightChild() const { return heightChild_.get(); }
    float GetAltitudeKey() const { return altitudeKey_; }
    float GetAltitude() const { return altitude_; }
    void SetAltitude(float altitude) { altitude_ = altitude; }
    const eng::Vector2& GetSize() const { return size_; }
    std::int32_t GetFrameCount() const { return frameCount_; }
    void SetFrameCount(std::int32_t count) { frameCount_ = count; }
    float GetAltitudeFrom() const { return altitudeFrom_; }
    float GetAltitudeTo() const { return altitudeTo_; }
    const std::string& GetMotionSuffix() const { return motionSuffix_; }

private:
    // The actor is its own billboard visual: it is never hidden or switched off as a second visual is.
    bool OwnVisual() const;
    // Whether the visual is alive and its motion set has the motion.
    bool VisualHasMotion(const std::string& name) const;
    // The actor's own scale (a sprite's scale operation, else its view root's scale).
    void ScaleActor(const eng::Vector3& scale) const;
    void ResetActorView() const;

    eng::Ref<FieldActorVisual> visual_;
    eng::Ref<FieldActor> actor_;
    eng::Ref<eng::Transform> root_;
    eng::Ref<eng::Transform> heightChild_;
    float altitudeKey_ = 0.0f;
    float altitude_ = 0.0f;
    eng::Vector2 size_{1.0f, 1.0f};
    std::int32_t frameCount_ = 0;
    float altitudeFrom_ = 0.0f;
    float altitudeTo_ = 0.0f;
    std::string motionSuffix_;
    // The actor's view root's local position when attached, given back when it is let go.
    eng::Vector3 restPosition_;
};

}  // namespace game
