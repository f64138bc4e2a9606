/*
 * Counts the frames for which each animal's eyelid is shown in its first blink.
 */
#include "support/Game.h"

namespace {

TEST(TimedBlink, ShutsTheEyesForTheWholeFifthOfASecond)
{
    Game game;
    for (const auto& [name, lid] :
         {std::pair{"Monkey", "Monkey_Eyeblink_Left.png"}, std::pair{"Panda", "Panda_Eyeblink_Left.png"},
          std::pair{"Pig", "Pig_Eyeblink_Left.png"}, std::pair{"Raccon", "Raccon_Eyeblink_Left.png"}}) {
        SCOPED_TRACE(name);
        game->showAnimal(name, 3);
        const engine::Node* blink = Game::find(lid);
        // The limit of 10 s ends the wait for an animal that does not blink; the count below then
        // stays 0 and fails.
        for (int frames = 0; !blink->visible() && frames < 10 * 60; ++frames)
            game->wait(engine::Engine::frameInterval);
        int shut = 0;
        for (; blink->visible() && shut < 60; ++shut)
            game->wait(engine::Engine::frameInterval);
        // 0.2 s at 60 frames a second.
        EXPECT_EQ(shut, 12);
    }
}

} // namespace
