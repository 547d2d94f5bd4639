/*
 * Gives rigged people their clips, and holds the scale of the avatar.
 */
#pragma once

namespace content {

class Model;

inline constexpr float AVATAR_SCALE = 1.1f;

void AddVisitorClips(Model& model);
void AddAttendantClips(Model& model);
void AddAvatarClips(Model& model);
void AddCostumeClips(Model& model);

} // namespace content
