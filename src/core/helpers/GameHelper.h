#pragma once

#include "core/GroundPartType.h"
#include "core/base/SingletonMono.h"
#include "engine/data/Record.h"
#include "engine/math/Random.h"
#include "engine/time/Timer.h"

namespace KRGame {

/// Small services that the whole game shares. For a manager's saved records see `SavedState`.
class GameHelper : public ZOKA::Utility::SingletonMono<GameHelper> {
public:
    /// The edge of a plot, in world units.
    static constexpr float GROUND_SIZE = 17.78f;

    // Enciphered preferences. A value that does not decipher is taken as stored.

    static const std::string& CURRENT_JM_KEY();
    static std::string Encrypt(std::string_view text, std::string_view key);
    /// None for what `Encrypt` did not make with that key.
    static std::optional<std::string> Decrypt(std::string_view text, std::string_view key);
    static std::string GetPlayerPrefForString(std::string_view key, std::string_view fallback = "");
    /// Tells a missing text from an empty one.
    static std::optional<std::string> FindPlayerPrefForString(std::string_view key);
    static void SetPlayerPrefForString(std::string_view key, std::string_view text);
    static int GetPlayerPrefForInt(std::string_view key, int fallback = 0);
    static void SetPlayerPrefForInt(std::string_view key, int value);
    static void DeletePlayerPrefKey(std::string_view key);

    // Data tables, enciphered or plain.

    /// None for a table that is missing or empty.
    static std::optional<std::string> ReadResourcesJsonText(std::string_view path);
    /// The same, read as a `T`. A table that does not fit is reported, and gives none too.
    template <class T>
    static std::optional<T> ReadTable(std::string_view path)
    {
        const auto text = ReadResourcesJsonText(path);
        if (!text)
            return std::nullopt;
        std::string error;
        auto table = engine::FromJson<T>(*text, &error);
        if (!table)
            engine::ReportFailure("damaged table " + std::string(path) + ": " + error);
        return table;
    }
    /// Drops the white space outside strings.
    static std::string CompressJsonString(std::string_view json);

    // The install's history, by the local calendar.

    /// Any change of the date starts the count again.
    static int TodayTotalCountForKey(std::string_view key);
    static void TodayNeedAddCountForKey(std::string_view key, int amount = 1);
    static void RefreshTotalLoginDayCount();
    static int TotalLoginDayCount();
    static int TotalWatchedADCount();
    static void TrySetLatestLaunchVersion();
    static void TrySetFirstLaunchVersion();
    /// The version that last went to the background; the running one when none has.
    static std::string LatestLaunchVersion();
    static std::string FirstLaunchVersion();

    // The park's grid, and placing objects.

    static std::string InferGroundIDWithPosition(engine::Vec3 position);
    /// Row and column.
    static std::pair<int, int> GroundTupleWithPosition(engine::Vec3 position);
    static GroundPartType PartTypeForPosition(engine::Vec3 position);
    /// Reads "x,y,z".
    static std::optional<engine::Vec3> ParseVector3(std::string_view text);
    static engine::Object& InstantiateGameObject(std::string_view address, engine::Object* parent);
    /// Applies a pose of the building layout. Its position is local, but its rotation is set in world space.
    template <class TransformModel>
    static void SetLocalTransform(engine::Object& object, const TransformModel& pose)
    {
        object.SetLocalPosition({pose.x, pose.y, pose.z});
        object.SetRotation(engine::QuatFromXyzw(pose.rotationX, pose.rotationY, pose.rotationZ, pose.rotationW));
    }

    // Chance.

    static engine::Random& random() { return engine::SharedRandom(); }
    /// From `b`, inclusive, toward `a`.
    static float RandomFloat(float a, float b);

    // What a touch sounds and feels like.

    static void PlayClickSoundAndVibration();
    static void PlayClickErrorSoundAndVibration();
    /// Replaces the one that is running.
    void StartContinuityVibration(engine::Seconds delay, engine::Seconds interval);
    void StopContinuityVibration();

private:
    engine::Timer vibration;
};

} // namespace KRGame
