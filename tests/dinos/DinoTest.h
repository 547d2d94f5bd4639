/*
 * Gives the dinosaur tests a running game plus short ways to add dinosaurs, read the roster as
 * text and look at the screen. Own changes the live model, and Roster reads the same list back, so
 * a test can compare plain strings.
 */
#pragma once

#include "core/dialogs/DialogManager.h"
#include "core/hub/GameCenter.h"
#include "dinos/roster/DinoManager.h"
#include "economy/wallets/DiamondManager.h"
#include "engine/ui/Touching.h"
#include "playscreen/player/CharacterManager.h"
#include "playtest/Shortcuts.h"
#include "support/GameTest.h"
#include "support/Sent.h"

using KRGame::Hub;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The whole game, with shorthands for the roster and the screen.
class DinoTest : public GameTest {
protected:
    /// Each as "species/level", in the roster's order.
    static std::vector<std::string> Described(const KRGame::DinoList& dinos)
    {
        std::vector<std::string> names;
        for (const auto& dino : dinos)
            names.push_back(fmt::format("{}/{}", dino->metaID, dino->Level));
        return names;
    }
    static std::vector<std::string> Roster() { return Described(Hub().DinoManager().UnlockedDinoModels()); }

    // Relies on the new dinosaur being last in the roster. The level is written straight into the
    // model, without going through an upgrade.
    static KRGame::DinoPtr Own(const std::string& species, int level = 1, const std::string& nestID = "")
    {
        playtest::AddDino(species, nestID);
        KRGame::DinoPtr dino = Hub().DinoManager().UnlockedDinoModels().back();
        dino->Level = level;
        return dino;
    }

    static bool Shows(std::string_view widget) { return !engine::ui::FindOnScreen(widget).empty(); }
    static double Diamonds() { return Hub().diamondManager().Diamond(); }
    static int TouchGate() { return Hub().CharacterManager().EnableTouchCount(); }

    void TapOnceShown(std::string_view widget)
    {
        // Waits for the widget to be reachable, since a dialog may still be opening.
        play.WaitUntil([&] { return hands.Reachable(widget); });
        hands.Tap(widget);
    }

    /// An autosave, and then a crash.
    void CrashAndRestart()
    {
        Hub().TrySave(true);
        // Has to come before Kill, so that the save is written out when the game stops.
        engine::Prefs().Commit();
        play.Kill();
        play.Start();
    }
};
