/*
 * Gives each currency a fixed number, with 99 for unknown.
 */
#pragma once

namespace KRGame {

enum class CurrencyType { Coin = 0, Diamond = 1, Unknown = 99 };

} // namespace KRGame
