#pragma once

#include <string_view>

/// What a wallet has gained and spent since it last told analytics.
class Turnover {
public:
    /// The sums are the wallet's own fields, which this keeps up to date.
    Turnover(std::string_view currency, double& spent, double& gained)
        : currency(currency), spent(spent), gained(gained)
    {}

    void Gain(double& balance, double count);
    /// Takes up to `count`.
    void Spend(double& balance, double count);
    void Report(double balance);

private:
    std::string_view currency;
    double& spent;
    double& gained;
};
