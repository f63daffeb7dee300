#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace gallery {

/// The day every picture is drawn on (mid-month, mid-morning, far from a day's or a month's end), so two
/// runs draw the same dates and countdowns.
engine::DateTime GalleryStart();

/// Starts a picture's engine on the same footing every run: the clock at `GalleryStart` and the random
/// generator at one seed, so the board is dealt and the amounts are drawn alike.
void ResetChance();

/// Runs one frame of `seconds`, the clock moving on with it as a real second would.
void Step(float seconds);

/// A player some days in, as a reviewer should see the screens: the remote switch on, balances and gold,
/// bound accounts, two Amazon orders (one under review, one in progress), a task list with goals met and
/// goals under way, a spin refill, the daily sign-in and the special activity counting down.
void SampleRecords();

/// Opens scene `name` as the game does when it starts on it: the screen measured against the design,
/// the player's data loaded and the language chosen (the loading screen does these itself), the sample
/// records, then `prepare` (a page's own data), then the scene built and its first frame run. Its pop-ups
/// find the screen layer, the mask and the pools they take, and are fitted to the screen.
void OpenScene(std::string_view name, const std::function<void()>& prepare = {});

/// Takes away the ready-go intro that a new board plays, so a pop-up opened next is the only one over
/// the board.
void RemoveBoardIntro();

/// The scene that opens template `name` in the game: "Game" for the board's own pieces, "Main" for the
/// others.
std::string_view HostScene(std::string_view templateName);

/// Whether the game opens template `name` only as a part of another screen (a tile of the board, a row of
/// the task list), whose picture shows it.
bool IsPartOfAnotherScreen(std::string_view name);

/// Opens the template in its host scene the way the game opens a screen, under the screen layer.
void ShowTemplate(const std::string& name);

}  // namespace gallery
