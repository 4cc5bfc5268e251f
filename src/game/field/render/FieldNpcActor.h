#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/FieldCharacter.h"
#include "game/field/actors/IFieldObject.h"

namespace game {

// A character the map builder places from a map entity record: a walking character with a marker shown
// above it, a mask of the four directions it may move in, its home placement (the most recent Place) so that
// it can be put back, a copy of its sprites through the actor's copy companion, and a few flags from the
// record. The record's draw-on-top flag chooses the body renderers' layer, its actor members the marker and
// the direction mask, and a walker's stepping and always-active bytes and its solid flag the contact
// forwarding, the kind value (10 instead of 2) and the further stored flag.
class FieldNpcActor : public FieldCharacter, public IFieldObject {
public:
    // The kind value of an ordinary character and of one whose record asks for the other.
    static constexpr std::int32_t kDefaultKindValue = 2;
    static constexpr std::int32_t kAlternateKindValue = 10;
    // The home layer of a character never placed.
    static constexpr std::int32_t kDefaultHomeLayer = 9;
    // The material property the draw-on-top flag sets (0 on top, 2 otherwise) and the two body layers.
    static constexpr const char* kLayerProperty = "_LayerValue";
    static constexpr std::int32_t kOnTopLayer = 17;
    // The trigger name of the game data that gives a character its trigger handle.
    static constexpr const char* kTriggerName = "talk";

    // The entity ids whose marker never counts as shown (empty unless the game data sets some).
    static std::vector<std::int32_t>& MarkerExcludedIds();

    // --- set-up and placement ---
    // Stores the record; with one, the draw-on-top layers, the marker and direction mask of an actor record,
    // the walker's flags, the marker's counted state and the trigger handle follow from it.
    void SetEntityData(std::shared_ptr<FieldObjectData> record) override;
    // The record's size; 16 x 16 without a record.
    eng::Vector2 GetObjectSize() const override;
    // Place, then the appearance, then the copy companion set up from the record's copy flag and height.
    void PlaceWithAppearance(const eng::Vector3& position, std::int32_t layer, std::int32_t directionBits,
                             std::shared_ptr<FieldCharacterObject> newAppearance);
    // The character's placement, remembered as its home.
    void Place(const eng::Vector3& position, std::int32_t layer, std::int32_t directionBits) override;
    // Back to the most recent placement (layer 9 and direction 0 when it was never placed).
    void ReturnHome();
    const eng::Vector3& GetHomePosition() const { return homePosition_; }
    std::int32_t GetHomeLayer() const { return homeLayer_; }
    std::int32_t GetHomeDirection() const { return homeDirection_; }

    // --- directions ---
    // The zero vector always; up, right, down and left by bits 0 to 3 of the mask; any other vector never.
    bool IsDirectionAllowed(const eng::Vector2& direction) const;
    std::int32_t GetDirectionMask() const { return directionMask_; }
    void SetDirectionMask(int mask) override { directionMask_ = mask; }

    // --- the marker ---
    // The marker takes the kind while the object is active (its active state restored after); kind 0 stops
    // it counting as shown, any other kind makes it count unless the entity id is excluded.
    void SetMarkerKind(std::int32_t kind);
    void RefreshMarkerActive();
    void ClearMarkerActive() { markerActive_ = false; }
    // The marker keeps its local x and y and goes just in front of the character (z -(own z) - 1).
    void PlaceMarker();
    void ShowMarker();
    void HideMarker();
    void HideSubRenderer();
    bool IsMarkerActive() const { return markerActive_; }
    void SetMarkerActive(bool value) { markerActive_ = value; }

    // --- rendering ---
    void SetOverlayTextures(eng::Texture* first, eng::Texture* second) override;
    void ResetRenderState() override;
    void SetMotionLoopMode(std::int32_t mode);
    // Collisions off when on is false; otherwise the record's solid flag, or on without a record.
    void SetCollisionFromRecord(bool on);

    // --- movement and contact ---
    void StopQueuedPath();
    // The character's move (nothing while stepping), then the follow-up move whether stepping or not.
    void MoveTo(eng::Vector3& target, std::optional<std::int32_t> speedKind,
                const std::string& requestedMotion, bool loopMotion, std::optional<eng::Vector2> stepVector,
                float duration) override;
    // onContact with the four-way facing; with forwarding on, the contact value goes on to OnContact.
    void NotifyContact(std::int32_t value);
    void ClearContactListener() { onContact = nullptr; }
    // Empties and drops the copy companion, releases the character and drops the marker.
    void Release() override;
    // True when the collider is missing or a trigger; otherwise only for a field actor standing exactly here.
    virtual bool SharesPosition(const eng::Component& other) const;
    // Whether two actors stand on one world position (the engine's vector equality).
    static bool StandTogether(const FieldActor& a, const FieldActor& b);

    // --- flags ---
    std::int32_t GetKindValue() const { return kindValue_; }
    bool GetFlagA() const { return flagA_; }
    void SetFlagA(bool value) { flagA_ = value; }
    bool GetForwardContact() const { return forwardContact_; }
    void SetForwardContact(bool value) { forwardContact_ = value; }
    bool GetFlagB() const { return flagB_; }
    void SetFlagB(bool value) { flagB_ = value; }

    // IFieldObject
    FieldActor* GetActor() override { return this; }
    FieldActorMarker* GetMarker() override { return marker.get(); }
    bool IsMarkerHighlightRequested() const override { return false; }

    eng::Ref<FieldActorMarker> marker;
    // Told the four-way facing when a contact arrives.
    std::function<void(const eng::Vector2&)> onContact;

    std::string TypeName() const override { return "FieldNpcActor"; }

protected:
    // What the marker's pause runs: the marker's companion renderer follows it.
    void OnMarkerPaused();

private:
    bool IsExcluded() const;
    void SetUpCopy();

    bool flagA_ = false;
    bool markerActive_ = true;
    bool forwardContact_ = false;
    bool flagB_ = false;
    eng::Vector3 homePosition_{0.0f, 0.0f, 0.0f};
    std::int32_t homeLayer_ = kDefaultHomeLayer;
    std::int32_t homeDirection_ = 0;
    std::int32_t directionMask_ = 15;
    std::int32_t kindValue_ = kDefaultKindValue;
};

}  // namespace game
