#pragma once

#include <string>
#include <string_view>

#include "engine/platform/TimeSpan.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// Small pieces that every reward screen shares: countdown labels, analytics
/// with the country tag and the slide-in of full-screen panels.
namespace RewardCommon {

/// "hh:mm:ss" of a span's hours, minutes and seconds parts; a span at or below zero reads "00:00:00".
std::string Countdown(engine::TimeSpan span);
/// The status event `name` with `value` and the entry's country tag, through the analytics gate.
void SendStatus(const std::string& name, const std::string& value);
/// Puts a full-screen panel one screen width to the left and its child 0, the slide-out marker, one
/// screen width to its right; returns the marker.
engine::Transform& PlaceForSlideIn(engine::Transform& panel);
/// Slides the panel onto its parent in 0.5 s, overshooting.
void SlideIn(engine::Transform& panel);

}  // namespace RewardCommon
