#pragma once

#include "sdk/Phone.h"

namespace ZOKA::KV::ToolBox::StoreReview {
namespace Android {

class AndroidNativeUtility {
public:
    static void RequestStoreReview() { sdk::Phone().storeReview->RequestReview(); }
};

} // namespace Android

class StoreReviewHelper {
public:
    /// The store never tells whether the player rated.
    static void RequestReview() { Android::AndroidNativeUtility::RequestStoreReview(); }
};

} // namespace ZOKA::KV::ToolBox::StoreReview
