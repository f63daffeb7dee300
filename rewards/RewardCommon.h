#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/TimeSpan.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// Small pieces that every reward screen shares: texts by language entry, money in display units,
/// countdown labels and the video offer with its loading toast.
namespace RewardCommon {

/// The English literal for language entries 0 and 5, text line `line` for the others.
std::string EnglishOr(std::string_view english, int line);
/// The same where a screen tests entry 0 alone: entry 5 reads its table too.
std::string EnglishOnlyForEntry0Or(std::string_view english, int line);
/// Text line `line` of the entry's table, or nothing.
std::string Line(int line);
/// The balance as its counter shows it: dollars × rate, or the whole product of both truncated when the
/// rate is above 100.
float DisplayMoney(float dollars);
/// "hh:mm:ss" of a span's hours, minutes and seconds parts; a span at or below zero reads "00:00:00".
std::string Countdown(engine::TimeSpan span);
/// Shows a video for `placement` with `reward` as its payout, or, when none is ready, the 0.3 s toast
/// `english` (entries 0 and 5) or text line 54. Returns whether a video was shown.
bool OfferVideo(std::string_view placement, std::function<void()> reward,
                std::string_view english = "video is loading,Please wait");
/// The status event `name` with `value` and the entry's country tag, through the analytics gate.
void SendStatus(const std::string& name, const std::string& value);
/// Puts a full-screen panel one screen width to the left and its child 0, the slide-out marker, one
/// screen width to its right; returns the marker.
engine::Transform& PlaceForSlideIn(engine::Transform& panel);
/// Slides the panel onto its parent in 0.5 s, overshooting.
void SlideIn(engine::Transform& panel);
/// The child `name` of `parent`; a fault names both when it is missing.
engine::GameObject& Child(const engine::Transform& parent, std::string_view name);

}  // namespace RewardCommon
