#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace eng {

// Shader property names as ids. An id stands for its name for the whole process: game code keeps ids in
// statics, which outlive any one engine.
class Shader {
public:
    // The same name always gives the same id; different names give different ids. Thread-safe.
    static int PropertyToID(const std::string& name);
    // The name an id was made from; the empty text for an id never handed out.
    static std::string PropertyName(int id);

    // Global shader values, kept per engine so that each engine (and each test) starts with none. A global
    // never set reads as zero.
    static void SetGlobalFloat(int id, float value);
    static float GetGlobalFloat(int id);
    static void SetGlobalVector(int id, const Vector4& value);
    static Vector4 GetGlobalVector(int id);
};

}  // namespace eng
