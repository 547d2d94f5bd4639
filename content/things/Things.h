#pragma once

#include "kit/Kit.h"

namespace content::things {

/// Writes "Models/Things/<name>.glb".
void Write(Baker& baker, const std::string& name, const Model& model);
/// Writes a model whose only node is "Body".
void Write(Baker& baker, const std::string& name, const Mesh& mesh);

/// Ships, and what marks their places.
void BakeShips(Baker& baker);
/// The helicopter, and the drone with its box.
void BakeAircraft(Baker& baker);
/// What is picked up: money, rubbish, lost and thrown items.
void BakePickups(Baker& baker);
/// What games and dialogs are staged with, hand props and pointers.
void BakeProps(Baker& baker);

} // namespace content::things
