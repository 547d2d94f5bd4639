#pragma once

#include <functional>

namespace ZOKA::Ads {

enum class ADPlacement {
    /// A rewarded video that the player asks for.
    manual,
    /// A break that the game offers by itself.
    passive,
};

/// Gets true when the ad ran to its end, so that the reward is due.
using CloseHandler = std::function<void(bool)>;

} // namespace ZOKA::Ads
