#pragma once

#include <optional>

#include "core/BasePanel.h"
#include "engine/assets/BundleRequest.h"
#include "engine/runtime/Routine.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

/// The first scene's one screen: loads the player's data, starts the ad plugin and the language, then
/// loads the bundles behind a progress bar, waits up to 5 s for the remote switch and opens the board on
/// a first game, the main menu otherwise. On the first launch it also reports how long the player stayed.
class Loading : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Loading>(*this); }

    static constexpr float barWidth = 872.0f;
    static constexpr float barHeight = 40.0f;
    static constexpr float switchWaitSeconds = 5.0f;

    /// Sets `GameManager.screenRatio` for the current screen against the 1080×1920 design.
    static void MeasureScreen();
    /// Loads the player's data, starts the ad plugin and chooses the language entry, in that order: the
    /// first thing the game does, also when a run starts on another scene.
    static void StartGame();

    engine::WeakRef<engine::RectTransform> bar;
    engine::WeakRef<engine::Text> progressText;
    float time = 0.0f;
    int stayStep = 0;
    float waitTime = 0.0f;
    bool isTimeOut = false;
    int today = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// Measures the screen and scales the background and the interface to it; again whenever it changes.
    void FitScreen();
    void LoadAllAssetbundleAsyn();
    engine::Routine LoadAllAssetbundle();
    void BarUpdate(int percentage);
    void ControllableUpdate();
    void LoadCompletedUpdate();
    void LoadCompleted();

    int disableProgress = 0;
    std::optional<engine::BundleRequest> ao;
};
