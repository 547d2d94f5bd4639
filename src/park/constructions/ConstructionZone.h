#pragma once

#include "engine/physics/Collider.h"
#include "park/constructions/ConstructionManager.h"

/// A construction's zones lie two levels below its root. Null for any other collider.
inline ConstructionItemModel* ConstructionOfZone(const engine::Collider& zone)
{
    const engine::Object* root = zone.Self().Ancestor(2);
    return root && root->Name().starts_with("Construction") ? Constructions().ItemModel(root->Name()) : nullptr;
}
