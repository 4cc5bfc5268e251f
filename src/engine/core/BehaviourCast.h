#pragma once

namespace eng {

class Component;
class MonoBehaviour;

namespace detail {
// The component as the behaviour it is, or null: what a dynamic_cast gives, remembered by the component's
// dynamic type (main thread).
MonoBehaviour* AsBehaviour(Component* c);
}  // namespace detail

}  // namespace eng
