#pragma once

#include "core/base/SingletonMono.h"

/// What the shop offers.
class StoreManager : public ZOKA::Utility::SingletonMono<StoreManager> {
public:
    bool Save();
};
