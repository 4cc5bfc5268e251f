/*
 * Drives the developer read-outs and routes the two debug menus. Targets are registered in static
 * slots that can be filled before an overlay exists; Start copies them, gives both menus their
 * close callback and hands the log view to their pages. Update then refreshes the frame rate,
 * memory and time limit, and steps the current mode's menu last, while it is open. Opening and
 * stepping go by the mode, but closing and hiding cover both menus, so a menu opened under another
 * mode is closed too.
 */
#include "game/ui/debug/DebugOverlay.h"

#include <fmt/core.h>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Profiler.h"
#include "game/core/UiExtensions.h"
#include "game/ui/debug/IDebugLogHook.h"

namespace game {

namespace {
struct TargetSlots {
    eng::Ref<eng::Object> a;
    eng::Ref<eng::Object> b;
    eng::Ref<eng::Object> c;
};
// Created on first use, so registering works at any point of start-up. The registered reset
// empties the slots, so they do not hold on to old objects after a static reset.
TargetSlots& Slots() {
    static TargetSlots slots;
    ENG_REGISTER_STATIC_RESET([] { slots = TargetSlots{}; });
    return slots;
}
}  // namespace

void DebugOverlay::RegisterA(eng::Ref<eng::Object> target) {
    Slots().a = std::move(target);
}
void DebugOverlay::RegisterB(eng::Ref<eng::Object> target) {
    Slots().b = std::move(target);
}
void DebugOverlay::RegisterC(eng::Ref<eng::Object> target) {
    Slots().c = std::move(target);
}

std::string DebugOverlay::FormatFps(float rate, int target) {
    return fmt::format("FPS {} / {}", rate, target);
}

std::string DebugOverlay::FormatMemory(float mebibytes) {
    return fmt::format("MEM {} MB", mebibytes);
}

DebugPageSwitcher* DebugOverlay::ModeMenu() const {
    if (mode == 0)
        return menuA.get();
    if (mode == 1)
        return menuB.get();
    return nullptr;
}

// Slots registered after this point do not reach this overlay, because they are copied only here.
void DebugOverlay::Start() {
    targetA = Slots().a;
    targetB = Slots().b;
    targetC = Slots().c;
    for (DebugPageSwitcher* menu : {menuA.get(), menuB.get()})
        if (menu != nullptr)
            menu->Setup([this] { CloseMenus(); });
    // The log view has to be present and started before SetPageContext hands it to the pages.
    if (!battleLog)
        throw eng::NullReferenceException("DebugOverlay::Start: the overlay has no battle log view");
    battleLog->Start();
    SetPageContext();
}

void DebugOverlay::Update() {
    if (countFps) {
        ++frameCount;
        const float now = eng::Time::realtimeSinceStartup();
        // Averages over the whole interval instead of a single frame: 31 frames in 0.52 s read as
        // about 59.6. The stamp and the count restart together, so each read-out covers only its
        // own interval.
        if (now - fpsStamp > kFpsInterval) {
            const float rate = static_cast<float>(frameCount) / (now - fpsStamp);
            UiExtensions::SetTextSafe(fpsText.get(), FormatFps(rate, targetFrameRate));
            fpsStamp = now;
            frameCount = 0;
        }
    }
    if (memoryText)
        UpdateMemory();
    if (timeLimitDisplay)
        RefreshTimeLimit();
    // The current mode's menu takes its input every frame while it is up.
    if (IsMenuOpen())
        UpdateMenu();
}

void DebugOverlay::UpdateMemory() {
    // The samples form a ring: the frame number modulo 256 picks the slot, so each new frame
    // overwrites the sample taken 256 frames earlier.
    const int index = eng::Time::frameCount() % static_cast<int>(kMemorySampleCount);
    // A negative frame number would give a negative remainder; the engine's frames start at 0.
    memorySamples.at(static_cast<std::size_t>(index)) =
        static_cast<float>(eng::Profiler::GetTotalAllocatedMemoryLong());
    float sum = 0.0f;
    for (const float sample : memorySamples)
        sum += sample;
    // Divides by the sample count and by the bytes in a mebibyte. Both are powers of two, so the
    // reciprocals are exact: 256 samples of 536870912 bytes give 512. The literal 256 has to
    // change along with kMemorySampleCount.
    const float average = sum * (1.0f / 256.0f) * (1.0f / 1048576.0f);
    UiExtensions::SetTextSafe(memoryText.get(), FormatMemory(average));
}

void DebugOverlay::SetRootVisible(bool visible) {
    // A disabled overlay stays hidden even when a caller asks for it to be visible.
    UiExtensions::SetObjectActive(root.get(), rootEnabled && visible);
}

bool DebugOverlay::IsRootVisible() const {
    return root && root->activeSelf();
}

void DebugOverlay::ToggleRoot() {
    if (IsMenuOpen())
        return;
    UiExtensions::SetObjectActive(root.get(), !IsRootVisible());
}

void DebugOverlay::SetFpsVisible(bool on) {
    UiExtensions::SetComponentActive(fpsFrame.get(), on);
    UiExtensions::SetComponentActive(fpsText.get(), on);
    countFps = on;
}

// Switches the frame only; Update goes on sampling as long as there is a memory text.
void DebugOverlay::SetMemoryVisible(bool on) {
    UiExtensions::SetComponentActive(memoryFrame.get(), on);
}

void DebugOverlay::ShowTimeLimit() {
    UiExtensions::SetComponentActive(timeLimitDisplay.get(), true);
    // Has to follow the activation, because RefreshTimeLimit skips a display that is not active;
    // this way the text is current at once, without waiting for the next Update.
    RefreshTimeLimit();
}

void DebugOverlay::HideTimeLimit() {
    UiExtensions::SetComponentActive(timeLimitDisplay.get(), false);
}

void DebugOverlay::RefreshTimeLimit() {
    // The display's own step shows the main countdown, and keeps its text while there is none.
    if (timeLimitDisplay && timeLimitDisplay->isActiveAndEnabled())
        timeLimitDisplay->Tick();
}

void DebugOverlay::SetTargetFrameRate(int fps) {
    targetFrameRate = fps;
    eng::Application::set_targetFrameRate(fps);
}

void DebugOverlay::CycleTargetFrameRate() {
    switch (targetFrameRate) {
        case 60:
            SetTargetFrameRate(30);
            break;
        case 30:
            SetTargetFrameRate(20);
            break;
        case 20:
            SetTargetFrameRate(60);
            break;
        default:
            break;
    }
}

void DebugOverlay::OpenMenu() {
    DebugPageSwitcher* menu = ModeMenu();
    if (menu == nullptr)
        return;
    // The menu is activated before its page is told it is shown, since a page such as
    // DebugMenuPage can select only entries that are already active.
    UiExtensions::SetComponentActive(menu, true);
    menu->SetCurrentPageShown(true);
}

void DebugOverlay::CloseMenus() {
    for (DebugPageSwitcher* menu : {menuA.get(), menuB.get()}) {
        if (menu == nullptr)
            continue;
        UiExtensions::SetComponentActive(menu, false);
        menu->SetCurrentPageShown(false);
    }
}

// Looks only at the current mode's menu; an active menu of the other mode does not count as open.
bool DebugOverlay::IsMenuOpen() const {
    const DebugPageSwitcher* menu = ModeMenu();
    return menu != nullptr && menu->isActiveAndEnabled();
}

void DebugOverlay::UpdateMenu() {
    if (DebugPageSwitcher* menu = ModeMenu())
        menu->Update();
}

void DebugOverlay::HidePages() {
    for (DebugPageSwitcher* menu : {menuA.get(), menuB.get()}) {
        if (menu == nullptr)
            continue;
        UiExtensions::SetComponentActive(menu, false);
        // A menu without pages has no current page to tell.
        if (!menu->pages.empty())
            menu->SetCurrentPageShown(false);
    }
}

void DebugOverlay::HideOpenPages() {
    if (HasInstance())
        Instance()->HidePages();
}

// Pages added to a menu later have no log view until this runs again.
void DebugOverlay::SetPageContext() {
    for (DebugPageSwitcher* menu : {menuA.get(), menuB.get()}) {
        if (menu == nullptr)
            continue;
        for (const auto& page : menu->pages)
            if (page)
                page->SetContext(battleLog.get());
    }
}

void DebugOverlay::AttachBattleLog(IDebugLogHook& target) {
    if (!battleLog)
        throw eng::NullReferenceException(
            "DebugOverlay::AttachBattleLog: the overlay has no battle log view");
    target.AttachLog(*battleLog);
}

void DebugOverlay::OnDestroy() {
    // The singleton's own teardown runs first. The linked object is then destroyed, while the page
    // panel is only deactivated.
    MonoSingleton<DebugOverlay>::OnDestroy();
    if (destroyedWithOverlay)
        eng::Object::Destroy(destroyedWithOverlay.get());
    UiExtensions::SetComponentActive(pagePanel.get(), false);
}

}  // namespace game
