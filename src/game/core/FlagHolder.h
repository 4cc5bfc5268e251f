#pragma once

namespace game {

// One flag read through its getter.
class FlagHolder {
public:
    explicit FlagHolder(bool value = false) : flag_(value) {}
    bool GetFlag() const { return flag_; }

private:
    bool flag_;
};

}  // namespace game
