/*
 * Advances directors once a frame through a runner that each director joins on its first enable.
 * Play and Pause only switch the state, while Stop also rewinds and reports, and Advance calls
 * Stop once the duration is reached.
 */
#include "engine/anim/PlayableDirector.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

// The directors of the running engine, advanced once a frame in the engine-systems phase.
class DirectorRunner {
public:
    DirectorRunner() {
        Engine::Current().AddPhaseHook(Engine::Phase::Systems, [this] { Step(); });
    }
    void Add(PlayableDirector* director) { directors_.emplace_back(director); }

private:
    void Step() {
        const double dt = Time::deltaTime();
        std::vector<Ref<PlayableDirector>> live;
        live.reserve(directors_.size());
        for (const Ref<PlayableDirector>& director : directors_)
            if (director)
                live.push_back(director);
        // Drops the directors that are gone. The loop below walks the local copy, because a
        // `stopped` handler may enable a new director and so grow directors_; that one first
        // advances on the next frame.
        directors_ = live;
        for (const Ref<PlayableDirector>& director : live)
            if (director && director->isActiveAndEnabled())
                director->Advance(dt);
    }

    std::vector<Ref<PlayableDirector>> directors_;
};

}  // namespace

void PlayableDirector::Play() {
    state_ = PlayState::Playing;
    started_ = true;
}

void PlayableDirector::Pause() {
    state_ = PlayState::Paused;
}

void PlayableDirector::Stop() {
    const bool wasStarted = started_;
    state_ = PlayState::Paused;
    started_ = false;
    time = 0.0;
    // Raised last, with the state already reset, so a handler can call Play to start over. A
    // second Stop in a row raises nothing.
    if (wasStarted && stopped)
        stopped(this);
}

void PlayableDirector::OnEnable() {
    if (!registered_) {
        registered_ = true;
        Engine::Current().Service<DirectorRunner>().Add(this);
    }
    if (playOnAwake) {
        time = 0.0;
        Play();
    }
}

void PlayableDirector::OnDisable() {
    // Time and started_ are kept, so a later Play resumes from here unless playOnAwake rewinds
    // first.
    state_ = PlayState::Paused;
}

void PlayableDirector::Advance(double dt) {
    if (state_ != PlayState::Playing)
        return;
    time += dt;
    if (time >= duration)
        Stop();
}

}  // namespace eng
