#pragma once

#include "engine/physics/Collider.h"
#include "park/constructions/ConstructionManager.h"

/// A construction's zones lie two levels below its root. Null for any other object.
inline ConstructionItemModel* ConstructionOfZone(const engine::Object& zone)
{
    const engine::Object* root = zone.Ancestor(2);
    return root && root->Name().starts_with("Construction") ? Constructions().ItemModel(root->Name()) : nullptr;
}

inline ConstructionItemModel* ConstructionOfZone(const engine::Collider& zone)
{
    return ConstructionOfZone(zone.Self());
}
