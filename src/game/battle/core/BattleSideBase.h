#pragma once

namespace game {

// The family of the battle's side objects: each class's constructor sets its own defaults and then runs the
// family's shared set-up.
class BattleSideBase {
public:
    virtual ~BattleSideBase() = default;

    // Whether the shared set-up has run.
    bool IsSetUp() const { return setUp_; }

protected:
    BattleSideBase() = default;
    BattleSideBase(const BattleSideBase&) = default;
    BattleSideBase& operator=(const BattleSideBase&) = default;

    virtual void SetUpShared() { setUp_ = true; }

private:
    bool setUp_ = false;
};

}  // namespace game
