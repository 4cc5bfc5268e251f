#pragma once

#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// A view component holding the object its screen shows; a button on the same object hands it to a press.
class ViewHolder : public eng::MonoBehaviour {
public:
    std::shared_ptr<void> data;

    const std::shared_ptr<void>& GetData() const { return data; }

    std::string TypeName() const override { return "ViewHolder"; }
};

}  // namespace game
