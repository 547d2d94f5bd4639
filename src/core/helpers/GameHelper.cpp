/*
 * Maps positions in the park to grid cells and parts, reads points from text, draws random numbers
 * and plays the feedback of a touch. The functions are static except for the continuous vibration,
 * whose single timer belongs to the shared instance.
 */
#include "core/helpers/GameHelper.h"

#include "core/sound/SEPlayer.h"
#include "engine/scene/Template.h"
#include "services/device/VibrateHelper.h"

namespace KRGame {
namespace {

/// How far east and west of the origin the middle area reaches.
constexpr float AREA_BORDER = 3 * GameHelper::GROUND_SIZE;

int GridIndex(float coordinate)
{
    // Rounding puts the centre of plot 0 at the origin: 20 / 17.78 is about 1.12 and gives 1,
    // while 30 gives 1.69 and so 2.
    return engine::RoundToInt(coordinate / GameHelper::GROUND_SIZE);
}

} // namespace

std::string GameHelper::InferGroundIDWithPosition(engine::Vec3 position)
{
    const auto [row, column] = GroundTupleWithPosition(position);
    return fmt::format("Ground_{}_{}", row, column);
}

std::pair<int, int> GameHelper::GroundTupleWithPosition(engine::Vec3 position)
{
    // The row comes from z and the column from x, so x = 20, z = -36 is row -2, column 1, or
    // "Ground_-2_1".
    return {GridIndex(position.z), GridIndex(position.x)};
}

GroundPartType GameHelper::PartTypeForPosition(engine::Vec3 position)
{
    // The border lies at 53.34, and a position exactly on it still belongs to Part1.
    if (position.x > AREA_BORDER)
        return GroundPartType::Part2;
    return position.x < -AREA_BORDER ? GroundPartType::Part3 : GroundPartType::Part1;
}

std::optional<engine::Vec3> GameHelper::ParseVector3(std::string_view text)
{
    const auto fields = engine::Split(text, ',');
    if (fields.size() != 3)
        return std::nullopt;
    const auto x = engine::ParseDouble(fields[0]);
    const auto y = engine::ParseDouble(fields[1]);
    const auto z = engine::ParseDouble(fields[2]);
    if (!x || !y || !z)
        return std::nullopt;
    return engine::Vec3(*x, *y, *z);
}

engine::Object& GameHelper::InstantiateGameObject(std::string_view address, engine::Object* parent)
{
    return engine::Instantiate(address, parent);
}

float GameHelper::RandomFloat(float a, float b)
{
    // With a = 5 and b = 1, a draw of 0 gives 1 and a draw of 0.5 gives 3. The bounds may come in
    // either order.
    return static_cast<float>(b + (a - b) * random().NextDouble());
}

void GameHelper::PlayClickSoundAndVibration()
{
    PlaySound("SimpleClickSound1");
    VibrateHelper::Vibrate();
}

void GameHelper::PlayClickErrorSoundAndVibration()
{
    PlaySound("ClickError");
    VibrateHelper::Vibrate();
}

void GameHelper::StartContinuityVibration(engine::Seconds delay, engine::Seconds interval)
{
    // The running timer is stopped while its handle is still held, before the assignment below
    // replaces it.
    StopContinuityVibration();
    vibration = engine::Every(*this, delay, interval, VibrateHelper::WeakVibrate);
}

void GameHelper::StopContinuityVibration()
{
    vibration.Stop();
}

} // namespace KRGame
