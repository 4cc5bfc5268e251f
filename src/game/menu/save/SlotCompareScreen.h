#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/save/CloudScreenParts.h"
#include "game/state/save/SaveSlotRecord.h"

namespace eng {
class Text;
}

namespace game {
class ButtonPopup;
}

namespace game::save {

class LocalSlotPanel;
class RemoteSlotPanel;

// The parts of a cloud compare screen. Missing parts are skipped. Main thread only.
class SlotCompareScreenView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> subtitle;
    eng::Ref<eng::Text> title;
    CloudButtonPart confirmButton;
    CloudButtonPart backButton;
    eng::Ref<eng::GameObject> uploadSign;
    eng::Ref<eng::GameObject> downloadSign;
    eng::Ref<eng::GameObject> popupShade;

    std::string TypeName() const override { return "SlotCompareScreenView"; }
};

// The screen of one transfer direction: the remote and the local slots side by side (the destination in
// yellow), a confirmation before the transfer, a busy popup while it runs and its result: success or the
// unavailable notice close everything (onClosed), a failure offers a retry or a return to the screen. Back
// is ignored while a popup or a slot window is up and never calls onClosed. The upload and download screens
// differ in their texts, tints and cloud operation. Main thread only.
class SlotCompareScreen : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;
    static constexpr float kTransferDelay = 1.0f;

    // Prefab settings.
    eng::Ref<SlotCompareScreenView> view;
    eng::Ref<RemoteSlotPanel> remotePanel;
    eng::Ref<LocalSlotPanel> localPanel;

    std::uint8_t openFlag = 0;

    void Open(const std::vector<SaveSlotRecord>& records, eng::GameObject* host, Action onClosed);
    void SetUpButtons();
    void SetTitles();
    void ShowDirectionParts();
    void RefreshScrollMarks();
    void Show();
    void Hide();
    bool IsOpen() const { return openFlag != 0; }

    void OnConfirmButton();
    void OnBack();
    void ShowConfirmPopup();
    void StartTransfer();
    void ShowBusyPopup();
    void ShowUnavailablePopup();
    void ShowSuccessPopup();
    void ShowFailurePopup();
    void OnTransferResult(std::int32_t code);
    void ConfirmYes();
    void ConfirmNo();
    void ClosePopup();
    void Retry();
    void CloseAll();

    ButtonPopup* popup() const { return popup_.get(); }

protected:
    struct Texts {
        std::int32_t word;
        std::int32_t note;
        std::int32_t question;
        std::int32_t done;
        std::int32_t failed;
    };
    virtual Texts DirectionTexts() const = 0;
    virtual bool IsUpload() const = 0;
    // Starts the direction's cloud operation, or shows the unavailable notice when it cannot run.
    virtual void RunTransfer() = 0;
    eng::Routine TransferRoutine();
    std::function<void(std::int32_t)> ResultCallback();

private:
    bool HasOpenPopup() const;
    void RelabelPopup(const std::string& caption);
    // The open popup relabelled with the caption and one button whose label closes everything.
    void ShowClosingPopup(const std::string& caption, std::int32_t buttonKey);
    void DropPopup();

    eng::Ref<ButtonPopup> popup_;
    Action onClosed_;
};

// Copies this machine's slots to the remote storage.
class UploadCompareScreen : public SlotCompareScreen {
public:
    std::string TypeName() const override { return "UploadCompareScreen"; }

protected:
    Texts DirectionTexts() const override;
    bool IsUpload() const override { return true; }
    void RunTransfer() override;
};

// Writes the downloaded remote slots over this machine's.
class DownloadCompareScreen : public SlotCompareScreen {
public:
    std::string TypeName() const override { return "DownloadCompareScreen"; }

protected:
    Texts DirectionTexts() const override;
    bool IsUpload() const override { return false; }
    void RunTransfer() override;
};

}  // namespace game::save
