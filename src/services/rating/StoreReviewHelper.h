#pragma once

#include "sdk/Phone.h"

namespace ZOKA::KV::ToolBox::StoreReview {

class StoreReviewHelper {
public:
    /// The store never tells whether the player rated.
    static void RequestReview() { sdk::Phone().storeReview->RequestReview(); }
};

} // namespace ZOKA::KV::ToolBox::StoreReview
