#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/field/actors/FieldActor.h"

namespace eng {
class Collider2D;
class GameObject;
}  // namespace eng

namespace game {
class FieldObjectData;
}

namespace game::actors {

// An invisible map area that reacts when a character walks into it: armed or not, and latched ("triggered")
// when the player character touches it or Fire is called while armed. The engine's trigger contacts of its
// collider call it; the field's event logic polls and clears it. Subclasses choose what they accept and what
// their record gives them.
class FieldTrigger : public FieldActor {
public:
    // The field event a latch starts when the field polls it (the map builder gives it the object name
    // record of the map object's name value); empty: the latch is cleared and nothing starts.
    std::string eventName;

    bool IsTriggered() const { return enabled_ && triggered_; }
    void Fire() {
        if (enabled_)
            triggered_ = true;
    }
    virtual void Enable() { enabled_ = true; }
    // The entry point of the event commands (their two arguments are not used).
    virtual void Enable(std::int32_t /*first*/, std::int32_t /*second*/) { Enable(); }
    void Disable() { enabled_ = false; }
    void Disable(std::int32_t /*first*/, std::int32_t /*second*/) { Disable(); }
    bool GetEnabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    bool GetTriggered() const { return triggered_; }
    void SetTriggered(bool value) { triggered_ = value; }

    // A contact with another collider (NullReferenceException without one). Nothing while not armed;
    // else latches when the other object is one the trigger accepts (the player character). Answers
    // whether it latched.
    virtual bool OnTriggerEnter(eng::Collider2D* other);
    virtual void OnTriggerExit(eng::Collider2D* other);
    // Stores the record as the actor's entity record, then resets the trigger (ResetTrigger).
    virtual void SetData(std::shared_ptr<FieldObjectData> record);
    // The actor's fade-out, then the trigger's follow-up (OnFadedOut).
    void FadeOut(float duration) override;
    bool IsTriggerActor() const { return true; }
    // The extension points of the kinds: each forwards its two arguments to its hook.
    void ForwardShow(std::int32_t first, std::int32_t second) { OnShowRequest(first, second); }
    void ForwardHide(std::int32_t first, std::int32_t second) { OnHideRequest(first, second); }
    void ForwardValue(std::int32_t first, std::int32_t second) { OnValueRequest(first, second); }

    // Whether the object is one the trigger latches for: the player character here.
    virtual bool AcceptsObject(const eng::GameObject& object) const;

    void OnTriggerEnter2D(eng::Collider2D* other) override { OnTriggerEnter(other); }
    void OnTriggerExit2D(eng::Collider2D* other) override { OnTriggerExit(other); }
    std::string TypeName() const override { return "FieldTrigger"; }

protected:
    // The kind's own reset after a new record.
    virtual void ResetTrigger() {}
    virtual void OnFadedOut() {}
    virtual void OnShowRequest(std::int32_t /*first*/, std::int32_t /*second*/) {}
    virtual void OnHideRequest(std::int32_t /*first*/, std::int32_t /*second*/) {}
    virtual void OnValueRequest(std::int32_t /*first*/, std::int32_t /*second*/) {}
    // The other collider's object; NullReferenceException naming the trigger without one.
    eng::GameObject& OtherObject(eng::Collider2D* other) const;

    bool enabled_ = false;
    bool triggered_ = false;
};

// A trigger that latches only with a chance: `hits` in `range` (its ChanceTriggerData record).
class ChanceTrigger : public FieldTrigger {
public:
    // A uniform draw in 1 .. range is at most hits (from the engine's one random generator).
    bool RollChance() const;
    // While armed, the player's contact latches when the chance comes up (not rolled while disarmed).
    bool OnTriggerEnter(eng::Collider2D* other) override;
    // The record's range and hits when it is a ChanceTriggerData.
    void SetData(std::shared_ptr<FieldObjectData> record) override;

    std::int32_t range = 0;
    std::int32_t hits = 0;

    std::string TypeName() const override { return "ChanceTrigger"; }
};

// A trigger that also remembers whether the player (or the secondary character) touches it; the field
// confirms and validates the contact and counts what it allows (ContactTriggerData's count).
class ContactTrigger : public FieldTrigger {
public:
    // The object name of the secondary character this trigger also knows.
    static constexpr const char* kSecondaryCharacterName = "SecondaryCharacter";
    // Whether the object is the secondary character: a field actor other than the player on an object of
    // the fixed name.
    static bool IsSecondaryCharacter(const eng::GameObject& object);

    // Latches while armed for the player; then touching = the other is the player or the secondary
    // character, which is also the answer (armed or not).
    bool OnTriggerEnter(eng::Collider2D* other) override;
    // Arms the trigger and confirms the current touch; answers touching.
    bool Confirm();
    // Disarms unless touching, confirmed and a count above 0.
    void Validate();
    bool IsArmed() const { return touching_ && confirmed_ && count_ > 0; }
    void ClearContact() { touching_ = confirmed_ = false; }
    void Reset() {
        enabled_ = false;
        touching_ = false;
    }
    std::int32_t GetCount() const { return count_; }
    void SetCount(std::int32_t count) { count_ = count; }
    bool IsTouching() const { return touching_; }
    bool IsConfirmed() const { return confirmed_; }
    // The record's count when it is a ContactTriggerData.
    void SetData(std::shared_ptr<FieldObjectData> record) override;

    std::string TypeName() const override { return "ContactTrigger"; }

protected:
    void ResetTrigger() override { Reset(); }

private:
    bool touching_ = false;
    bool confirmed_ = false;
    std::int32_t count_ = 0;
};

// Shifts the drawing of a field character standing inside it by its record's offsets; leaving puts it back.
class OffsetZone : public FieldTrigger {
public:
    // The record must be an OffsetZoneData (InvalidCastException naming the zone and the record otherwise).
    void SetData(std::shared_ptr<FieldObjectData> record) override;
    bool OnTriggerEnter(eng::Collider2D* other) override;
    void OnTriggerExit(eng::Collider2D* other) override;

    std::array<std::int32_t, 4> offsets{};

    std::string TypeName() const override { return "OffsetZone"; }
};

// A trigger that latches for any field character, not only the player.
class CharacterOnlyTrigger : public FieldTrigger {
public:
    bool AcceptsObject(const eng::GameObject& object) const override;
    std::string TypeName() const override { return "CharacterOnlyTrigger"; }

protected:
    void ResetTrigger() override {}
};

// The plain trigger: the base's behaviour under its own kind.
class PlainTrigger : public FieldTrigger {
public:
    std::string TypeName() const override { return "PlainTrigger"; }
};

// A trigger that latches for the secondary character instead of the player.
class SecondaryContactTrigger : public FieldTrigger {
public:
    bool AcceptsObject(const eng::GameObject& object) const override;
    std::string TypeName() const override { return "SecondaryContactTrigger"; }
};

}  // namespace game::actors
