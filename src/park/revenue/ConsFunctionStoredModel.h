#pragma once

#include "engine/data/Record.h"

namespace ZOKM::KRGame::Model {

/// What a construction has earned and the player has not yet collected.
struct ConsFunctionStoredModel {
    /// The function key.
    std::string ID;
    double coin = 0;
    double exp = 0;
    double Diamond = 0;

    bool HasMoney() const { return coin > 0 || Diamond > 0; }
    void RefreshCoins(double value) { coin = value; }
    void RefreshDiamond(double value) { Diamond = value; }
    void RefreshExp(double value) { exp = value; }
    void Describe(engine::Record& record) { record("id", ID)("coin", coin)("exp", exp)("diamond", Diamond); }
};

} // namespace ZOKM::KRGame::Model

using ZOKM::KRGame::Model::ConsFunctionStoredModel;
