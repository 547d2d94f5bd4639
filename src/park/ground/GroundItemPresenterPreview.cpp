/*
 * Shows a plot's upgraded level as a translucent preview and puts it back afterwards.
 * ChangePreviewStatus settles isPreviewing first, and the material and collider steps then read
 * it. The first preview records the authored materials and the enabled colliders before it changes
 * them, and later previews reuse that record.
 */
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "park/ground/GroundItemPresenter.h"

namespace {

constexpr std::string_view ALPHA_MATERIAL = "Materials/ConstructionAlphaMaterial";
/// Just under the ground that it will replace, so that the two do not flicker.
constexpr engine::Vec3 PREVIEW_POSITION{0, -0.01f, 0};

bool StaysOpaque(std::string_view name)
{
    return name == "NestTrigger" || name == "DinoNavPoints" || name == "BarrierCollider";
}

} // namespace

void GroundItemPresenter::ChangePreviewStatus(bool isPreview)
{
    // A plot at its top level is not previewed: level2 stays visible, in its own place and with
    // its own materials.
    const bool isComplete = Plot().IsAtMaxLevel();
    isPreviewing = isPreview && !isComplete;
    TryDealLv2MeshRender();
    TryDealLv2Collider();
    level2->SetLocalPosition(isPreviewing ? PREVIEW_POSITION : engine::ZERO);
    level2->SetActive(isPreviewing || isComplete);
}

void GroundItemPresenter::TryDealLv2MeshRender()
{
    if (isPreviewing)
        TryRecordLv2MeshRender();
    if (!authoredLooks)
        return;
    const engine::MaterialPtr translucent = isPreviewing ? engine::LoadMaterial(ALPHA_MATERIAL) : nullptr;
    for (const auto& [renderer, materials] : *authoredLooks) {
        // Each material slot is filled, so a renderer with three materials gets the translucent
        // one three times.
        if (renderer)
            renderer->SetMaterials(isPreviewing ? std::vector(materials.size(), translucent) : materials);
    }
}

void GroundItemPresenter::TryDealLv2Collider()
{
    if (isPreviewing) {
        TryRecordCollider();
        for (engine::Collider* collider : level2->GetAllInChildren<engine::Collider>())
            collider->SetEnabled(false);
    } else if (authoredColliders) {
        for (const auto& collider : *authoredColliders) {
            if (collider)
                collider->SetEnabled(true);
        }
    }
}

void GroundItemPresenter::TryRecordLv2MeshRender()
{
    // Recording again during a preview would store the translucent materials as the authored ones.
    if (authoredLooks)
        return;
    authoredLooks.emplace();
    for (engine::Object* part : level2->Children()) {
        if (StaysOpaque(part->Name()))
            continue;
        for (engine::MeshRenderer* renderer : part->GetAllInChildren<engine::MeshRenderer>())
            authoredLooks->push_back({renderer, renderer->Materials()});
    }
}

void GroundItemPresenter::TryRecordCollider()
{
    if (authoredColliders)
        return;
    authoredColliders.emplace();
    for (engine::Collider* collider : level2->GetAllInChildren<engine::Collider>()) {
        // Colliders that were disabled beforehand are left out, so that ending a preview does not
        // switch them on.
        if (collider->IsEnabled())
            authoredColliders->emplace_back(collider);
    }
}
