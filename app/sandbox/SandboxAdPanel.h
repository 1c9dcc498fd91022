#pragma once
// The sandbox's advertisement player: a full-screen stand-in advertisement over everything, playing
// for the advertisement's length with a countdown. At the end its close button appears; closing then
// completes it. Before the end the small "close (no reward)" link and the back key close it early,
// which pays nothing. The back key is the player's, so the game never sees it while an ad plays.
#include <functional>
#include <utility>
#include <vector>

#include "engine/ads/SandboxVideoAds.h"
#include "engine/core/Component.h"
#include "game/core/WindowParts.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class SandboxAdPanel : public engine::Component, public engine::SandboxAdPlayer {
  public:
    // Builds the panel under the interface root (hidden); the root object carries this component.
    static engine::GameObject& Build(engine::GameObject& uiRoot);

    void Play(const Ad& ad, std::function<void(Ending)> done) override;
    // The close button at the end (completes) or the early link (closes early).
    void ClickClose();
    void ClickSkip();

    bool playing() const { return m_Playing; }
    bool finished() const { return m_Playing && m_Left <= 0; }
    float secondsLeft() const { return m_Left; }

  protected:
    void Update() override;

  private:
    void Fix(engine::Label& label, const Caption& caption);
    void ShowCountdown();
    void End(Ending ending);

    bool m_Playing = false;
    bool m_Rewarded = true;
    float m_Left = 0;
    float m_Elapsed = 0;
    std::function<void(Ending)> m_Done;
    engine::GameObject* m_Panel = nullptr;
    engine::GameObject* m_CloseBtn = nullptr;
    engine::GameObject* m_SkipBtn = nullptr;
    engine::GameObject* m_Poster = nullptr;
    engine::Label* m_Countdown = nullptr;
    engine::Label* m_Earned = nullptr;
    std::vector<std::pair<engine::Label*, const Caption*>> m_Fixed;
};
