/*
 * Keeps one panel view and pairs its opening and closing with the shared UI fader. Loading ends in
 * Adopt, which initialises the view before closing it, so it stays hidden until OpenAndFade. The
 * fade actions are stored on the fader itself, so a later call replaces an action of the same kind
 * set earlier.
 */
#include "game/ui/managers/FadeViewHost.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/input/UiFader.h"
#include "game/ui/managers/HostedViewLoader.h"

namespace game {

eng::Routine FadeViewHost::LoadRoutine() {
    co_yield LoadViewRoutine();
}

// The loader's callbacks capture this host, so it has to outlive the routine.
eng::Routine FadeViewHost::LoadViewRoutine() {
    HostedViewLoader::Lines lines{
        fmt::format("{}: the name table names no view for {}/{}; it fades without one", TypeName(),
                    kPrefabGroup, kPrefabKey),
        fmt::format("{}: no view from the prefab {}/{}; it fades without one", TypeName(), kPrefabGroup,
                    kPrefabKey)};
    return HostedViewLoader::Load(
        TypeName(), kPrefabGroup, kPrefabKey, std::move(lines), [this] { return static_cast<bool>(view_); },
        [this] { Adopt(CopyNamedPrefab(kPrefabGroup, kPrefabKey, parent ? parent.get() : gameObject())); });
}

void FadeViewHost::Adopt(eng::GameObject* copy) {
    if (IPanelView* made = view_.Take(copy)) {
        made->Initialize();
        made->Close();
    }
}

// The zero-length cover comes first so that the reveal starts from a covered screen. With no fader
// the view still closes, but the action is dropped.
void FadeViewHost::FadeOutAndClose(std::function<void()> onRevealed) {
    Close();
    if (!UiFader::HasInstance())
        return;
    UiFader& fader = *UiFader::Instance();
    fader.CrossFadeToColor(0.0f);
    fader.CrossFade(duration);
    fader.onRevealed = std::move(onRevealed);
}

void FadeViewHost::FadeIn(std::function<void()> onCovered) {
    if (!UiFader::HasInstance())
        return;
    UiFader& fader = *UiFader::Instance();
    fader.CrossFadeToColor(duration);
    fader.onCovered = std::move(onCovered);
}

void FadeViewHost::OpenAndFade() {
    if (IPanelView* shown = view())
        shown->Open();
    if (UiFader::HasInstance())
        UiFader::Instance()->CrossFade(duration);
}

void FadeViewHost::Close() {
    if (IPanelView* shown = view())
        shown->Close();
}

bool FadeViewHost::IsOpen() const {
    const IPanelView* shown = view();
    return shown != nullptr && shown->IsOpen();
}

// IsOpen is true only with a view, so the pointer needs no second check.
void FadeViewHost::Tick() {
    if (IsOpen())
        view()->Tick();
}

}  // namespace game
