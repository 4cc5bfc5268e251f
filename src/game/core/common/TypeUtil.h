#pragma once

#include <functional>
#include <memory>

namespace game {

// Offering one object to receivers of several types: each typed call reaches its callback only when the
// object is a T (T itself, a class derived from it, or an implementation of the interface T).
class TypeUtil {
public:
    TypeUtil() = delete;

    // Calls the callback once with the object as a T when it is one; none for the object or the callback
    // does nothing.
    template <class T, class U>
    static void IfIs(const std::shared_ptr<U>& object,
                     const std::function<void(const std::shared_ptr<T>&)>& callback) {
        if (object == nullptr || !callback)
            return;
        if (std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(object))
            callback(typed);
    }
};

}  // namespace game
