#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// A page a MenuPageHost makes: ready once its own set-up has run.
class MenuHostPage : public eng::MonoBehaviour {
public:
    void MarkReady() { ready_ = true; }
    bool IsReady() const { return ready_; }

    std::string TypeName() const override { return "MenuHostPage"; }

private:
    bool ready_ = false;
};

}  // namespace game
