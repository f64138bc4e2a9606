/*
 * A constant table of animals in groups of three, each row giving a name, scale, position, side of
 * entry and delay. In each group two animals enter from the left, with delays of 0.2 and 0.5, and
 * one from the right with 0.7, so no two share a delay. The order of the rows is not the order of
 * entry: the first group lists delays of 0.2, 0.7 and 0.5. An animal may appear in several groups,
 * with its own scale and place in each.
 */
#include "ZooRoster.h"

namespace pellowen {

// The side an animal comes from, not the one where it ends up: both Ostrich rows enter from the
// left with x at 70 and 50, and the Eagel row enters from the right with x at -250.
constexpr auto fromLeft = ActionEffects::EnterFromLeft;
constexpr auto fromRight = ActionEffects::EnterFromRight;
// Gives a name to the optional last field of a row. Only the Eagel row sets it; the others fall
// back on the default in ZooRow, which is false.
constexpr bool mirrored = true;

// Group n is element n - 1, so group 27 is zooRoster[26]. The size stands both here and in the
// header and must change in both: a group too many does not compile, but one too few silently
// leaves a last group with empty names and scale 0. A const at namespace scope is local to its
// file unless it was declared extern before, so including ZooRoster.h is what lets other files
// link to the table. The names are views of string literals, which last for the whole run.
const std::array<ZooGroup, 27> zooRoster{{
    {{
        {"Lion", 0.6f, {-30, 250}, fromLeft, 0.2f},
        {"Brontosaurus", 0.7f, {278, -80}, fromRight, 0.7f},
        {"Caterpillar", 0.6f, {-250, -50}, fromLeft, 0.5f},
    }},
    {{
        {"Donkey", 0.55f, {370, -100}, fromRight, 0.7f},
        {"Peacock", 0.5f, {-140, 170}, fromLeft, 0.5f},
        {"Rat", 0.6f, {-230, -150}, fromLeft, 0.2f},
    }},
    {{
        {"Elephant", 0.4f, {-170, 150}, fromLeft, 0.5f},
        {"Dog", 0.5f, {-200, -180}, fromLeft, 0.2f},
        {"Parrot", 0.5f, {483, -20}, fromRight, 0.7f},
    }},
    {{
        {"GrassHopper", 0.6f, {-150, 180}, fromLeft, 0.5f},
        {"Tiger", 0.5f, {250, -50}, fromRight, 0.7f},
        {"Skunk", 0.6f, {-10, -80}, fromLeft, 0.2f},
    }},
    {{
        {"Hippo_Animal", 0.4f, {-110, 100}, fromLeft, 0.2f},
        {"Goat", 0.45f, {-200, -180}, fromLeft, 0.5f},
        {"Koala", 0.53f, {290, -60}, fromRight, 0.7f},
    }},
    {{
        {"Kangaroo", 0.5f, {270, -50}, fromRight, 0.7f},
        {"Horse", 0.8f, {-150, 200}, fromLeft, 0.5f},
        {"Beaver", 0.7f, {-200, -200}, fromLeft, 0.2f},
    }},
    {{
        {"Leopard", 0.4f, {-130, 150}, fromLeft, 0.2f},
        {"Sheep", 0.6f, {-250, -180}, fromLeft, 0.5f},
        {"Heron", 0.6f, {270, -50}, fromRight, 0.7f},
    }},
    {{
        {"Flamingo", 0.6f, {-100, 144}, fromLeft, 0.2f},
        {"crocodile", 0.5f, {35, 10}, fromRight, 0.7f},
        {"Pig", 0.6f, {-250, -80}, fromLeft, 0.5f},
    }},
    {{
        {"Raccon", 0.65f, {-50, 240}, fromLeft, 0.5f},
        {"Dragon", 0.6f, {-150, -130}, fromLeft, 0.2f},
        {"Bat", 0.9f, {112, 60}, fromRight, 0.7f},
    }},
    {{
        {"Cat", 0.45f, {-250, -220}, fromLeft, 0.2f},
        {"Rooster", 0.5f, {-120, 200}, fromLeft, 0.5f},
        {"Bat", 0.9f, {112, 60}, fromRight, 0.7f},
    }},
    {{
        {"Ostrich", 0.55f, {70, 220}, fromLeft, 0.5f},
        {"Donkey", 0.5f, {-150, -150}, fromLeft, 0.2f},
        {"Crow", 0.55f, {150, -150}, fromRight, 0.7f},
    }},
    {{
        {"Owl", 0.8f, {-20, -120}, fromLeft, 0.2f},
        {"Snail", 0.7f, {-130, 163}, fromLeft, 0.5f},
        {"Eagel", 0.6f, {-250, -150}, fromRight, 0.7f, mirrored},
    }},
    {{
        {"Snail", 0.7f, {-130, 183}, fromLeft, 0.2f},
        {"Turtle", 0.5f, {240, -150}, fromRight, 0.7f},
        {"Giraffe", 0.73f, {-250, -150}, fromLeft, 0.5f},
    }},
    {{
        {"Zebra", 0.7f, {-124, -63}, fromLeft, 0.2f},
        {"Taucan", 0.5f, {-141, 169}, fromLeft, 0.5f},
        {"Fish_New", 0.5f, {287, -154}, fromRight, 0.7f},
    }},
    {{
        {"Ostrich", 0.55f, {50, 220}, fromLeft, 0.2f},
        {"Gorilla", 0.6f, {245, -40}, fromRight, 0.7f},
        {"Pigeon", 0.7f, {-154, -132}, fromLeft, 0.5f},
    }},
    {{
        {"Bee", 0.7f, {-117, 110}, fromLeft, 0.2f},
        {"Squirrel", 0.5f, {277, -103}, fromRight, 0.7f},
        {"Woodpeaker", 0.6f, {-232, -137}, fromLeft, 0.5f},
    }},
    {{
        {"Bear", 0.4f, {-177, 90}, fromLeft, 0.2f},
        {"Jaguar", 0.4f, {224, -110}, fromRight, 0.7f},
        {"Seagull", 0.5f, {-210, -150}, fromLeft, 0.5f},
    }},
    {{
        {"Camel", 0.65f, {206, 0}, fromRight, 0.7f},
        {"Lemur", 0.4f, {-159, 180}, fromLeft, 0.2f},
        {"Seal", 0.5f, {-220, -131}, fromLeft, 0.5f},
    }},
    {{
        {"Chameleon", 0.65f, {-159, 117}, fromLeft, 0.2f},
        {"Frog", 0.8f, {297, -153}, fromRight, 0.7f},
        {"Bull", 0.8f, {-206, -76}, fromLeft, 0.5f},
    }},
    {{
        {"Monkey", 0.8f, {249, 60}, fromRight, 0.7f},
        {"Snake", 0.5f, {-111, 241}, fromLeft, 0.2f},
        {"Pelican", 0.6f, {-7, -151}, fromLeft, 0.5f},
    }},
    {{
        {"Fox_Expression", 0.4f, {-153, 120}, fromLeft, 0.2f},
        {"Cow", 0.8f, {282, -121}, fromRight, 0.7f},
        {"Newt", 0.8f, {-245, -187}, fromLeft, 0.5f},
    }},
    {{
        {"weasel", 0.48f, {326, 54}, fromRight, 0.7f},
        {"Fox_Expression", 0.38f, {-153, 180}, fromLeft, 0.2f},
        {"Jay", 0.8f, {-279, -196}, fromLeft, 0.5f},
    }},
    {{
        {"Walrus", 0.7f, {-186, -255}, fromLeft, 0.5f},
        {"Caterpillar", 0.5f, {321, -7}, fromRight, 0.7f},
        {"Jay", 0.6f, {-177, 104}, fromLeft, 0.2f},
    }},
    {{
        {"Deer", 0.5f, {-241, -169}, fromLeft, 0.2f},
        {"Rhino", 0.6f, {230, -90}, fromRight, 0.7f},
        {"Hedgehog", 0.6f, {-181, 229}, fromLeft, 0.5f},
    }},
    {{
        {"Duck", 0.45f, {-176, 147}, fromLeft, 0.2f},
        {"Wildebeest", 0.6f, {222, -138}, fromRight, 0.7f},
        {"Swordfish", 0.4f, {-233, -205}, fromLeft, 0.5f},
    }},
    {{
        {"Sheep", 0.43f, {-181, 126}, fromLeft, 0.2f},
        {"Rabbit", 0.5f, {-87, -125}, fromLeft, 0.5f},
        {"Goose", 0.45f, {280, -35}, fromRight, 0.7f},
    }},
    {{
        {"Bison", 0.55f, {-120, -132}, fromLeft, 0.2f},
        {"Caterpillar", 0.4f, {300, -27}, fromRight, 0.7f},
        {"Goose", 0.4f, {-141, 150}, fromLeft, 0.5f},
    }},
}};

} // namespace pellowen
