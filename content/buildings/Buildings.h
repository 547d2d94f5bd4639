#pragma once

#include "catalogue/park/Construction.h"
#include "kit/Model.h"

// The model of each kind of construction, around its root. Stages count from 1.
namespace content::buildings {

Model Shop(const park::Construction& shop, int stage);
Model Gate(const park::Construction& gate, int stage);
Model Wharf(const park::Construction& wharf);
/// With the clip "Run", and its ticket booth as the node "Booth".
Model Ride(const park::Construction& ride, int stage);
/// The centres, the bank, the costume house, the helipad, the task board and the mailbox.
Model Service(const park::Construction& service);
Model Decoration(const park::Construction& decoration);

Model MenuBoard();
Model CoinChest();

} // namespace content::buildings
