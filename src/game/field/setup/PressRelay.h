#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

// What a press relay tells: a press began, was dragged (from the start by the delta) and ended.
class PressTarget {
public:
    virtual ~PressTarget() = default;
    virtual void OnBegin(const eng::Vector3& position) = 0;
    virtual void OnDrag(const eng::Vector3& start, const eng::Vector3& delta) = 0;
    virtual void OnEnd(const eng::Vector3& position) = 0;
};

class PressRelay;

// The behaviour that keeps a list of relays and is switched with them.
class PressRelayOwner : public eng::MonoBehaviour {
public:
    void Add(PressRelay* relay) {
        if (std::find(relays.begin(), relays.end(), relay) == relays.end())
            relays.push_back(relay);
    }
    std::vector<PressRelay*> relays;
    std::string TypeName() const override { return "PressRelayOwner"; }
};

// Turns press, move and release positions into begin, drag and end calls on its target.
class PressRelay : public eng::MonoBehaviour {
public:
    void SetOwner(PressRelayOwner* value) { owner_ = value; }
    void SetTarget(PressTarget* value) { target_ = value; }
    void Register();
    void DropReferences();
    void SetEnabled(bool value);
    void Cancel() { pressed_ = false; }
    // Ignored while pressed.
    void Begin(const eng::Vector3& position);
    // Ignored unless pressed.
    void Move(const eng::Vector3& position);
    void End(const eng::Vector3& position);

    bool IsPressed() const { return pressed_; }
    bool IsRelayEnabled() const { return enabledFlag_; }
    const eng::Vector3& GetStart() const { return start_; }
    const eng::Vector3& GetDelta() const { return delta_; }
    std::string TypeName() const override { return "PressRelay"; }

private:
    eng::Ref<PressRelayOwner> owner_;
    PressTarget* target_ = nullptr;
    eng::Vector3 start_;
    eng::Vector3 delta_;
    bool enabledFlag_ = false;
    bool pressed_ = false;
};

}  // namespace game
