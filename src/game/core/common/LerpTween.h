#pragma once

#include "game/core/common/ValueTween.h"

namespace game {

// A tween of any value that mixes linearly (a number, a vector): from + (to - from) x the curve's value.
template <class T>
class LerpTween : public ValueTween<T> {
protected:
    T ApplyProgress(float value) override {
        this->current = this->from + (this->to - this->from) * value;
        return this->current;
    }
};

}  // namespace game
