/*
 * Registers its object with the camera manager for as long as it is enabled.
 */
#include "playscreen/camera/FaceToCamera.h"

#include "core/hub/GameCenter.h"
#include "playscreen/camera/CameraManager.h"

void FaceToCamera::OnEnable()
{
    KRGame::Hub().CameraManager().AddFaceToCameraTransform(Self());
}

void FaceToCamera::OnDisable()
{
    // The hub may be gone before this object is disabled.
    if (!KRGame::GameCenter::IsNull())
        KRGame::Hub().CameraManager().RemoveFaceToCameraTransform(Self());
}
