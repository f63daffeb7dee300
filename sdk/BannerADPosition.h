#pragma once

namespace KestroNS {

/// Where the plugin places a banner; the numbers are what the plugin receives.
enum class BannerADPosition { bottomCenter = 1, topCenter = 2 };

}  // namespace KestroNS
