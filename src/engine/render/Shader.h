#pragma once

#include <string>

namespace eng {

// Shader property names as ids. An id stands for its name for the whole process: game code keeps ids in
// statics, which outlive any one engine.
class Shader {
public:
    // The same name always gives the same id; different names give different ids. Thread-safe.
    static int PropertyToID(const std::string& name);
    // The name an id was made from; the empty text for an id never handed out.
    static std::string PropertyName(int id);
};

}  // namespace eng
