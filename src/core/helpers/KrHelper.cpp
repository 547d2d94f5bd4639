/*
 * Turns coin amounts into short text and works out how fast a price is paid off. From 10,000 up,
 * an amount is formatted once in scientific notation, and both its digits and its suffix are read
 * from that text. A payment starts from a basic step, which the length of the stay then
 * multiplies. Nothing is kept between calls.
 */
#include "core/helpers/KrHelper.h"

#include "engine/data/Text.h"

namespace KRGame {
namespace {

constexpr double FIRST_ABBREVIATED = 10'000;
constexpr std::array SUFFIXES{"K", "M", "B", "T", "q", "Q", "s", "S", "O", "N", "D", "Ud", "Dd", "Td"};

/// A price is paid in at most this many basic steps.
constexpr double BASIC_STEPS = 10'000;

/// Rounds seven significant digits to two decimals, with `wholeDigits` of them before the point.
std::string ShortNumber(int sevenDigits, int wholeDigits)
{
    constexpr std::array HUNDREDTH{10'000, 1'000, 100};
    const int unit = HUNDREDTH[wholeDigits - 1];
    const int hundredths = (sevenDigits + unit / 2) / unit;
    return engine::NumberText(hundredths / 100.0);
}

} // namespace

std::string KrHelper::DisplayCoin(double amount)
{
    if (!std::isfinite(amount))
        return "0";
    if (amount < FIRST_ABBREVIATED)
        return std::to_string(engine::RoundToInt(amount));

    // 12,345 gives "1.234500e+04": digits 1234500, exponent 4, group 0 and two whole digits, hence
    // "12.35K". The exponent is read after rounding, so 999,999.99 already counts as 1.000000e+06
    // and takes the M.
    const auto fields = engine::Split(fmt::format("{:.6e}", amount), 'e');
    const int digits = std::stoi(engine::ReplaceAll(fields[0], ".", ""));
    const int exponent = std::stoi(fields[1]);
    const int group = exponent / 3 - 1;
    // The last suffix serves exponents 42 to 44; from 1e45 on the exponent itself is shown.
    if (group >= std::ssize(SUFFIXES))
        return fmt::format("{}e{}", ShortNumber(digits, 1), exponent);
    return ShortNumber(digits, exponent % 3 + 1) + SUFFIXES[group];
}

double KrHelper::OnceConsumeCoin(double needCoin, double totalCoin, std::int64_t deltaMS)
{
    const double basic = OnceBasicConsumeCoin(needCoin);
    if (deltaMS < 500)
        return basic * 2;
    if (deltaMS < 1000)
        return basic * 20;
    if (deltaMS < 1250)
        return std::max(basic * 50, totalCoin / 500);
    if (deltaMS < 1500)
        return std::max(basic * 200, totalCoin / 200);
    // The basic step shrinks with what is left, so a share of the full price sets a floor. Here it
    // takes over once less than a sixth of the price is left.
    return std::max(basic * 1000, totalCoin / 60);
}

double KrHelper::OnceBasicConsumeCoin(double needCoin)
{
    return needCoin < BASIC_STEPS ? 1 : needCoin / BASIC_STEPS;
}

} // namespace KRGame
