#pragma once

#include <string_view>

/// What a wallet has gained and spent since it last told analytics.
class Turnover {
public:
    explicit Turnover(std::string_view currency) : currency(currency) {}

    void Gain(double& balance, double count);
    /// Takes up to `count`.
    void Spend(double& balance, double count);
    void Report(double balance);

private:
    std::string_view currency;
    double spent = 0;
    double gained = 0;
};
