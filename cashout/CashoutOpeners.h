#pragma once

#include <string>

namespace cashout {

// How both scenes open the cash-out screens from their buttons.

/// The redeem panel of "Paypal" or "Amazon", unless one is open.
void OpenRedeem(const std::string& kind);
/// The status of the special cash-out order.
void OpenSpecialOrder();

}  // namespace cashout
