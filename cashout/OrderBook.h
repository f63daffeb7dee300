#pragma once

#include <string>

#include "engine/platform/DateTime.h"
#include "model/RedeemItemInfo.h"

namespace cashout {

/// The order book and the stages that orders share (a ladder tier and the special order alike).
namespace orders {

inline constexpr int limit = 10;

/// Marks a redeemed entry and starts it in review for one day from now; the caller saves its ladder.
void StartReview(RedeemItemInfo& entry);
/// Appends the order of a started entry and saves the book: the oldest order goes first when the book
/// is full, and a key already in the book is replaced, never listed twice.
void Record(const RedeemItemInfo& entry, const std::string& key, const std::string& kind, int dollars);

/// Moves the entry into payment for 4 days from now and writes the order's "In Progress" text; gives
/// the new end. The caller saves the ladder.
engine::DateTime MoveToInProgress(RedeemItemInfo& entry, const std::string& key);
/// Leaves payment for 7 days from now: a draw of 1 to 15 fails, a higher one waits in the queue, and
/// 100 (only drawn by the scenes' countdown) pays out and writes "Payment Successful".
engine::DateTime LeavePayment(RedeemItemInfo& entry, const std::string& key, int draw);
/// True for the stages that go back to payment when they end.
bool ReturnsToPayment(const std::string& status);

}  // namespace orders
}  // namespace cashout
