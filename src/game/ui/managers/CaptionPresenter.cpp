/*
 * Turns message keys into texts and hands them to the shared text sequence overlay, which holds
 * the playing state. Close, IsBusy and IsFinished go to that same overlay, so they concern
 * whatever it is playing.
 */
#include "game/ui/managers/CaptionPresenter.h"

#include <memory>

#include "engine/core/StaticReset.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/TextSequenceOverlay.h"

namespace game {

CaptionPresenter& CaptionPresenter::Instance() {
    static std::unique_ptr<CaptionPresenter> instance;
    // The reset empties the pointer, and the check below then creates a fresh presenter on the
    // next call; a reference kept across a reset would dangle.
    ENG_REGISTER_STATIC_RESET([] { instance = nullptr; });
    if (instance == nullptr)
        instance = std::make_unique<CaptionPresenter>();
    return *instance;
}

void CaptionPresenter::ShowCaptions(const std::vector<std::string>& keys, std::int32_t packedColor,
                                    float fadeInSeconds, float fadeOutSeconds, float holdSeconds) {
    TextSequenceOverlay& overlay = *TextSequenceOverlay::Instance();
    if (overlay.IsBusy())
        return;
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    // Without a message table the key itself becomes the text, so the sequence still has one text
    // per key.
    for (const std::string& key : keys)
        texts.push_back(MessageTable::HasInstance() ? MessageTable::Instance()->Get(key) : key);
    overlay.Play(texts, packedColor, fadeInSeconds, fadeOutSeconds, holdSeconds);
}

void CaptionPresenter::Close() {
    TextSequenceOverlay::Instance()->Hide();
}

bool CaptionPresenter::IsBusy() const {
    return TextSequenceOverlay::Instance()->IsBusy();
}

bool CaptionPresenter::IsFinished() const {
    return TextSequenceOverlay::Instance()->IsDone();
}

}  // namespace game
