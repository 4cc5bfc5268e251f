#pragma once

namespace game {

class IFieldViewComponent;

// The field's rendering manager as the field view debug panel reaches it: the view component it holds.
// Main thread only.
class IFieldRenderManager {
public:
    virtual ~IFieldRenderManager() = default;
    // Null while it holds none.
    virtual IFieldViewComponent* GetViewComponent() = 0;
};

}  // namespace game
