/*
 * Holds the fixed cast of 20 groups with four animals each, as constant data without any logic. A
 * row gives a name, a scale, a position, a z-order and the side of entry, in that order. Each
 * group brings two animals from the left and two from the right, and no name occurs twice within a
 * group. Across groups names do recur, and each row carries its own full set of values, so a
 * change to one row leaves the animal's other appearances as they were.
 */
#include "FarmRoster.h"

namespace pellowen {

// Rows with this side stand at an x of 0 or less, except "Parrot" at 19.
constexpr auto fromLeft = ActionEffects::EnterFromLeft;
// Rows with this side have no negative x; "Owl" stands at 0, the others further right.
constexpr auto fromRight = ActionEffects::EnterFromRight;

const std::array<FarmGroup, 20> farmRoster{{
    {{
        {"Lion", 0.65f, {-150, -60}, 10, fromLeft},
        {"Donkey", 0.45f, {0, 120}, 9, fromLeft},
        {"Elephant", 0.55f, {210, 90}, 10, fromRight},
        {"GrassHopper", 0.55f, {360, -150}, 10, fromRight},
    }},
    {{
        {"Hippo_Animal", 0.46f, {-290, -200}, 10, fromLeft},
        {"Kangaroo", 0.45f, {260, 140}, 10, fromRight},
        {"Leopard", 0.4f, {-50, 100}, 10, fromLeft},
        {"crocodile", 0.36f, {40, 50}, 10, fromRight},
    }},
    {{
        {"Dragon", 0.55f, {-280, -190}, 10, fromLeft},
        {"Cat", 0.4f, {214, 82}, 10, fromRight},
        {"Donkey", 0.46f, {0, 130}, 9, fromLeft},
        {"Owl", 0.5f, {0, -75}, 10, fromRight},
    }},
    {{
        {"Snail", 0.6f, {-105, 65}, 10, fromLeft},
        {"Goat", 0.35f, {235, 150}, 10, fromRight},
        {"Ostrich", 0.65f, {-100, -100}, 10, fromLeft},
        {"Bee", 0.7f, {379, -184}, 10, fromRight},
    }},
    {{
        {"Bear", 0.45f, {180, 70}, 10, fromRight},
        {"Camel", 0.65f, {-210, 240}, 10, fromLeft},
        {"Chameleon", 0.55f, {-280, -220}, 10, fromLeft},
        {"Monkey", 0.65f, {350, -80}, 10, fromRight},
    }},
    {{
        {"Cow", 0.72f, {-320, -180}, 11, fromLeft},
        {"weasel", 0.4f, {0, 300}, 10, fromLeft},
        {"Duck", 0.52f, {370, -110}, 11, fromRight},
        {"Deer", 0.5f, {260, 200}, 10, fromRight},
    }},
    {{
        {"Walrus", 0.6f, {-100, 20}, 10, fromLeft},
        {"Heron", 0.5f, {300, 140}, 10, fromRight},
        {"Bat", 0.6f, {274, -139}, 10, fromRight},
        {"Brontosaurus", 0.55f, {-230, -140}, 10, fromLeft},
    }},
    {{
        {"Rat", 0.6f, {369, -168}, 10, fromRight},
        {"Dog", 0.5f, {-340, -200}, 10, fromLeft},
        {"Tiger", 0.5f, {-80, 105}, 10, fromLeft},
        {"Goat", 0.35f, {235, 150}, 10, fromRight},
    }},
    {{
        {"Bear", 0.45f, {180, 70}, 10, fromRight},
        {"Frog", 0.6f, {400, -150}, 10, fromRight},
        {"Pig", 0.65f, {-262, -142}, 11, fromLeft},
        {"Raccon", 0.65f, {-112, 140}, 10, fromLeft},
    }},
    {{
        {"Rooster", 0.6f, {-280, -154}, 11, fromLeft},
        {"Rat", 0.6f, {369, -168}, 11, fromRight},
        {"Snail", 0.6f, {-105, 65}, 10, fromLeft},
        {"Turtle", 0.45f, {257, 107}, 10, fromRight},
    }},
    {{
        {"Zebra", 0.62f, {-210, -110}, 10, fromLeft},
        {"Gorilla", 0.5f, {180, 150}, 10, fromRight},
        {"Squirrel", 0.45f, {-140, 90}, 10, fromLeft},
        {"Jaguar", 0.4f, {360, -168}, 10, fromRight},
    }},
    {{
        {"Lemur", 0.46f, {-312, -190}, 10, fromLeft},
        {"Frog", 0.6f, {400, -150}, 10, fromRight},
        {"Snake", 0.52f, {-51, 133}, 9, fromLeft},
        {"Fox_Expression", 0.45f, {276, 50}, 9, fromRight},
    }},
    {{
        {"Fox_Expression", 0.45f, {276, 100}, 10, fromRight},
        {"Frog", 0.6f, {400, -150}, 10, fromRight},
        {"Rhino", 0.65f, {-236, -201}, 10, fromLeft},
        {"Wildebeest", 0.6f, {-120, 93}, 10, fromLeft},
    }},
    {{
        {"Rabbit", 0.55f, {-171, -120}, 11, fromLeft},
        {"Caterpillar", 0.42f, {405, -90}, 10, fromRight},
        {"Eagel", 0.45f, {-41, 85}, 10, fromLeft},
        {"Peacock", 0.55f, {244, 166}, 10, fromRight},
    }},
    {{
        {"Parrot", 0.55f, {19, 160}, 10, fromLeft},
        {"Skunk", 0.55f, {-180, -138}, 10, fromLeft},
        {"Koala", 0.6f, {233, 130}, 10, fromRight},
        {"Beaver", 0.7f, {359, -213}, 10, fromRight},
    }},
    {{
        {"Donkey", 0.45f, {0, 120}, 9, fromLeft},
        {"Bison", 0.55f, {-190, -158}, 10, fromLeft},
        {"Flamingo", 0.5f, {400, -160}, 10, fromRight},
        {"Taucan", 0.5f, {247, 147}, 10, fromRight},
    }},
    {{
        {"Bison", 0.55f, {-190, -158}, 10, fromLeft},
        {"Eagel", 0.45f, {-41, 85}, 10, fromLeft},
        {"Jaguar", 0.4f, {360, -168}, 10, fromRight},
        {"Taucan", 0.5f, {247, 147}, 10, fromRight},
    }},
    {{
        {"Pigeon", 0.5f, {400, -151}, 11, fromRight},
        {"Woodpeaker", 0.55f, {272, 162}, 10, fromRight},
        {"Seagull", 0.5f, {-140, 97}, 10, fromLeft},
        {"Seal", 0.5f, {-321, -170}, 10, fromLeft},
    }},
    {{
        {"Bull", 0.76f, {-280, -82}, 10, fromLeft},
        {"Pelican", 0.5f, {353, 151}, 10, fromRight},
        {"Frog", 0.6f, {400, -150}, 10, fromRight},
        {"Jay", 0.6f, {-47, 76}, 9, fromLeft},
    }},
    {{
        {"Frog", 0.6f, {400, -150}, 10, fromRight},
        {"Hedgehog", 0.65f, {234, 230}, 9, fromRight},
        {"Swordfish", 0.4f, {-250, -208}, 10, fromLeft},
        {"Goose", 0.5f, {-106, 101}, 10, fromLeft},
    }},
}};

} // namespace pellowen
