#pragma once

#include <memory>

namespace game {

// One piece of long work stepped once per frame by a task runner: started once, updated until it reports
// done, then ended (its payload released). A runner that is aborted or disposed ends every task it holds.
class ITask {
public:
    virtual ~ITask() = default;
    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void End() = 0;
    virtual bool IsDone() const = 0;
};

using TaskPtr = std::shared_ptr<ITask>;

}  // namespace game
