#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"

namespace eng {
class Component;
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// Content the main set shows in its state 15: set up with the component of its first part and
// the callback it calls once it has finished, then opened, updated each frame and closed.
class HostedContent {
public:
    virtual ~HostedContent() = default;
    virtual void Setup(eng::Component* firstPart, std::function<void()> finished) = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void Update() = 0;
};

// The content services a build variant may offer: a description naming the two parts (`true` the first,
// `false` the second) and a loader that loads a part under a parent and hands the loaded object over.
class HostedContentDescription {
public:
    virtual ~HostedContentDescription() = default;
    virtual std::string GetReference(bool firstPart) const = 0;
    virtual std::string GetName(bool firstPart) const = 0;
    // Lets go of what the description holds.
    virtual void Release() = 0;
};

class HostedContentLoader {
public:
    virtual ~HostedContentLoader() = default;
    // A routine that loads the part under the parent and then calls `loaded` with the object (null when it
    // could not); it ends in any case. The texts are taken by value: the routine outlives the call.
    virtual eng::Routine Load(std::string reference, std::string name, eng::Transform* parent,
                              std::function<void(eng::GameObject*)> loaded) = 0;
};

// The content services of the running variant; the sample's variant has none.
struct HostedContentServices {
    std::shared_ptr<HostedContentLoader> loader;
    std::shared_ptr<HostedContentDescription> description;

    // Per engine.
    static HostedContentServices& Current();
};

}  // namespace game
