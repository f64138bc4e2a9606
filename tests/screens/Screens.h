// Short cuts for tests that start on a given screen.
#pragma once

#include "Globals.h"
#include "Phase1.h"
#include "Phase2.h"
#include "Phase3.h"
#include "SceneSwitch.h"
#include "Second_Screen.h"
#include "Start_Screen.h"
#include "support/Game.h"

using namespace pellowen;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Puts that screen in place and lets it run, with its events so far forgotten.
inline void open(Game& game, Ref<Scene> screen, double seconds = 3.1)
{
    SceneSwitch::replace(std::move(screen));
    game->wait(Engine::frameInterval);
    game->wait(seconds);
    game.forget();
}

/// The running screen's own child that stands at that point.
inline Node& nodeAt(Vec2 position)
{
    for (const Ref<Node>& child : Game::layer().children())
        if (child->position() == position)
            return *child;
    throw std::runtime_error("no node stands there");
}

inline void tapOn(Game& game, const Node& node)
{
    game->tap(screenBox(node).centre());
}

/// The effects that a tap on the node starts at once.
inline std::vector<std::string> answerTo(Game& game, const Node& node)
{
    game.forget();
    tapOn(game, node);
    game->wait(0.05);
    return game.heard("effect");
}
