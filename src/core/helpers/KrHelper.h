#pragma once

#include <cstdint>
#include <string>

namespace KRGame {

/// The arithmetic of money.
class KrHelper {
public:
    /// A whole number below 10,000, and from there on a short one with a suffix: "12.34K", "1.5M".
    static std::string DisplayCoin(double amount);

    /// What standing in an unlock zone pays in one physics step, `deltaMS` into the stay. `needCoin` is what is left of
    /// the price `totalCoin`; the step may be larger than that.
    static double OnceConsumeCoin(double needCoin, double totalCoin, std::int64_t deltaMS);
    static double OnceBasicConsumeCoin(double needCoin);
};

} // namespace KRGame
