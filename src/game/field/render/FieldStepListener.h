#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class Component;
}

namespace game {

class FieldActor;

// A map object that watches the player's steps over its rectangle (its position moved by `offset` is the
// rectangle's corner, `size` its extent in pixels). The field map controller wires it at map entry: it gets
// the map's objects, the controller's two callbacks (the player came in, the player went out) and, for object
// kinds 25 and 26, an action callback; the controller's view update hands it the player every frame. A step
// zone (`stepZone`) also keeps random encounters off for a step that ends inside it. Main thread only.
class FieldStepListener : public eng::MonoBehaviour {
public:
    using Callback = std::function<void(FieldStepListener&)>;

    std::string TypeName() const override { return "FieldStepListener"; }

    // Keeps the map's object list (live entries only are counted).
    void SetUp(std::vector<eng::Ref<eng::Component>> objects) { objects_ = std::move(objects); }
    std::size_t GetObjectCount() const;

    // Whether the 2-D position lies inside the rectangle (edges included).
    bool Contains(const eng::Vector3& position) const;
    // The per-frame watch: on a change of whether the player stands inside, the first or the second callback.
    void OnFrame(FieldActor* player);
    bool IsPlayerInside() const { return inside_; }

    Callback entered;
    Callback left;
    // Set for kinds 25 and 26: what the controller does when the player comes in.
    Callback action;
    eng::Vector2 size{16.0f, 16.0f};
    // The rectangle's corner from the object's position: none for a watcher placed at its corner; a map's
    // watcher stands at its rectangle's centre and so is given minus half its size.
    eng::Vector2 offset{0.0f, 0.0f};
    bool stepZone = false;
    // The object kind (25 and 26 have an action) and the script event the action starts.
    std::int32_t kind = 0;
    std::string scriptName;

private:
    std::vector<eng::Ref<eng::Component>> objects_;
    bool inside_ = false;
};

}  // namespace game
