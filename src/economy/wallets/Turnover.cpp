/*
 * Moves a balance and sums what was gained and spent until the next report.
 */
#include "economy/wallets/Turnover.h"

#include "services/analytics/Tracker.h"

void Turnover::Gain(double& balance, double count)
{
    balance += count;
    gained += count;
}

void Turnover::Spend(double& balance, double count)
{
    // Spending 5 out of 3 leaves 0 and counts 3 as spent.
    const double before = std::exchange(balance, std::max(0.0, balance - count));
    if (count > 0 && balance == 0)
        Tracker::Send(Tracker::Category::ATTRIBUTE, currency, "no_money");
    spent += before - balance;
}

void Turnover::Report(double balance)
{
    const auto send = [this](const char* label, double count) {
        Tracker::Send(Tracker::Category::ATTRIBUTE, currency, label, {}, {}, {{"count", count}});
    };
    // Each sum is zeroed as it is sent, so no amount is reported twice.
    if (spent > 0)
        send("consume", std::exchange(spent, 0));
    if (gained > 0)
        send("add", std::exchange(gained, 0));
    send("hold", balance);
}
