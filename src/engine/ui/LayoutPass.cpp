#include "engine/ui/LayoutPass.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/ContentSizeFitter.h"

namespace eng {

LayoutPass::LayoutPass() {
    Engine::Current().AddPhaseHook(Engine::Phase::PostLate, [this] { Step(); });
}

LayoutPass& LayoutPass::Current() {
    return Engine::Current().Service<LayoutPass>();
}

void LayoutPass::Add(ContentSizeFitter* fitter) {
    fitters_.emplace_back(fitter);
}

void LayoutPass::Step() {
    std::erase_if(fitters_, [](const Ref<ContentSizeFitter>& fitter) { return !Alive(fitter.get()); });
    // A copy: a fitter added while the pass runs is fitted from the next frame on.
    const std::vector<Ref<ContentSizeFitter>> fitters = fitters_;
    for (const Ref<ContentSizeFitter>& fitter : fitters)
        if (Alive(fitter.get()) && fitter->isActiveAndEnabled())
            fitter->SetLayoutHorizontal();
}

}  // namespace eng
