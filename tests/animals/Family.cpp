#include "animals/Family.h"

// clang-format off
const std::vector<Member> family{
    {"Bat", 63, 3, "Bat_body.png", {{300, 200}}, {2.5, 0}, {5, 5, 5}},
    {"Bear", 17, 3, "Bear_Body.png", {{160, 520}}, {3, 0.3}, {1.6, 2, 3}},
    {"Lion", 1, 3, "Lion_Body.png", {{640, 200}}, {3, 0}, {0.78, 0.78, 3}},

    {"Beaver", 60, 3, "Beaver_0006_Beaver-copy.png", {{660, 320}}, {2.5, 0}, {2.5, 2.5, 3}},

    {"Bee", 16, 3, "Bee_Body.png", {{445, 295}}, {3, 0}, {4.5, 4.5, 4.5}},

    {"Bison", 27, 2, "Bison_Body.png", {{660, 300}}, {3, 0}, {4.5, 4.5, 4.5}},

    {"Brontosaurus", 28, 2, "Brontosaurus_body.png", {{760, 500}}, {3, 0}, {3, 3, 3}},

    {"Bull", 73, 3, "Bull_Body.png", {{300, 480}}, {2.5, 0}, {2.5, 2.5, 3.5}},

    {"Camel", 18, 2, "Camal_BODY.png", {{308, 575}}, {3, 0}, {2, 2, 3.5}},

    {"Canary", 67, 3, "Canary_Body.png", {{680, 520}}, {2.5, 0}, {3, 3, 4}},

    {"Cat", 10, 3, "Cat_Body.png", {{500, 600}}, {3, 0}, {2.5, 2.5, 2.5}},

    {"Caterpillar", 54, 3, "Caterpiller_body_2.png", {{500, 400}}, {2.5, 0}, {2, 2, 3}},

    {"Chameleon", 19, 3, "Chameleon_Eyeball_Brown.png", {{800, 420}}, {3, 0}, {1.5, 2, 3}},

    {"Cow", 21, 3, "COW_0016_Body.png", {{360, 500}}, {3, 0}, {3, 3, 3}},

    {"crocodile", 8, 3, "crocodile_Close_Mouth.png", {{350, 280}}, {3, 0}, {2.5, 2.5, 2.5}},

    {"Crow", 65, 3, "Crow__0004_body.png", {{720, 370}}, {0, 0}, {1.5, 2, 3}},

    {"Deer", 24, 3, "Deer_Body.png", {{410, 80}}, {3, 0}, {2.5, 2.5, 3}},

    {"Dog", 30, 3, "Dog_Body.png", {{745, 400}}, {3, 0}, {3, 3, 3}},

    {"Donkey", 2, 2, "Donkey_Body.png", {{630, 300}}, {3, 0}, {2, 2.2, 3}},

    {"Dragon", 9, 2, "Dragon_body.png", {{600, 250}}, {3, 0}, {1.5, 2, 3}},

    {"DragonFly", 0, 0, "DragonFly_Body.png", {{500, 450}}, {0.3, 0.3}, {1.5, 1.5, 1.5}},

    {"Duck", 25, 2, "DucK_Shape 2.png", {{670, 300}}, {3, 0}, {2.5, 2.5, 2.5}},

    {"Eagel", 66, 3, "Eagel_Body.png", {{590, 300}}, {2.5, 0}, {2.5, 2.5, 3.5}},

    {"Elephant", 3, 3, "Elephant_Boady.png", {{725, 140}}, {3, 0}, {2.2, 2.2, 3}},

    {"Fish_New", 14, 2, "Fish_New_Demo.png", {{514, 80}}, {3, 0}, {7, 7, 7}},

    {"Flamingo", 62, 4, "Flamingo_Body.png", {{500, 200}}, {2.5, 0}, {2, 2, 4}},

    {"Fox_Expression", 48, 2, "Fox_Body.png", {{720, 220}}, {2.5, 0}, {2, 2, 3}},

    {"Frog", 46, 3, "Frog_Head.png", {{680, 330}}, {2.5, 0.3}, {2, 2, 3}},

    {"Giraffe", 11, 3, "Giraffe_Front_L1_part2.png", {{30, 30}}, {3, 0}, {3, 3, 3}, {"Giraffe_blink.png", "Giraffe_Eye_lash.png"}},

    {"Goat", 32, 2, "Goat_UP_Horn.png", {{30, 30}}, {3, 0.3}, {2, 2, 3}},

    {"Goose", 80, 2, "Goose_body.png", {{430, 120}}, {2.5, 0}, {1.5, 1.5, 3.5}},

    {"Gorilla", 42, 3, "Gorilla_10_Body.png", {{300, 200}}, {2.5, 0.3}, {2, 2, 3}},

    {"GrassHopper", 4, 3, "Grasshoper_Face.png", {{420, 580}}, {3, 0}, {1.2, 1.2, 3.5}},

    {"Hedgehog", 78, 2, "Hedgehog_face.png", {{540, 410}}, {2.5, 0}, {1.5, 1.5, 3.5}},

    {"Heron", 61, 3, "Heron_Body.png", {{470, 200}}, {2.5, 0.3}, {2, 2, 3.3}},

    {"Hippo_Animal", 5, 3, "Hippo_Face.png", {{270, 150}}, {3, 0}, {3, 3, 2.5}},

    {"Horse", 33, 3, "Horse_Body.png", {{690, 330}}, {3, 0}, {4.5, 4.5, 4.5}},

    {"Jaguar", 44, 2, "Jaguar_Body.png", {{850, 500}}, {2.5, 0.3}, {2, 2, 3}},

    {"Jay", 76, 2, "Jay_Body.png", {{300, 300}}, {2.5, 0}, {1.5, 1.5, 3.5}},

    {"Kangaroo", 6, 2, "Kangaroo_Body.png", {{350, 340}}, {3, 0}, {3.1, 3.1, 3.1}},

    {"Koala", 59, 3, "Koala_Part_13.png", {{260, 440}}, {2.5, 0}, {2, 2, 3}},

    {"Lemur", 45, 2, "Lemur_Body.png", {{300, 200}}, {2.5, 0}, {2.3, 2, 3}},

    {"Leopard", 7, 2, "leopard_Body.png", {{-100, 300}}, {3, 0}, {2.2, 3, 3.5}},

    {"Monkey", 20, 3, "Monkey_face.png", {{700, 200}}, {3, 0}, {2.2, 2, 3}},

    {"Newt", 75, 2, "newt_0006_Layer_body.png", {{40, 380}}, {2.5, 0}, {16.3, 16.3, 16.3}},

    {"Numbat", 0, 0, "NumBat_Boady.png", {{400, 320}}, {0, 0}, {1.5, 1.5, 1.5}},

    {"Octopus", 50, 3, "Octopus_Face.png", {{487, 280}}, {3, 0.3}, {4, 4, 4}},

    {"Orca", 34, 3, "Orca_Body.png", {{780, 320}}, {3, 0.3}, {3.2, 3.2, 3.2}},

    {"Ostrich", 15, 1, "Ostrich_body.png", {{392, 300}}, {3, 0}, {2.5, 2.5, 2.5}},

    {"Owl", 12, 3, "owl_Body.png", {{970, 190}}, {3, 0}, {3, 3, 3}},

    {"Panda", 0, 0, "Panda_body.png", {{490, 420}}, {0, 0}, {1, 1, 1}},

    {"Parrot", 57, 3, "Parrot_Body.png", {{430, 200}}, {2.5, 0}, {2, 2, 3}},

    {"Peacock", 56, 3, "Peacock_Body.png", {{474, 125}}, {2.5, 0}, {2, 2, 3}},

    {"Pelican", 74, 3, "Pelican_body.png", {{300, 590}}, {2.5, 0}, {2, 2, 3.5}},

    {"Pig", 35, 3, "Pig_body.png", {{800, 250}}, {3, 0}, {2, 0.8, 3}},

    {"Pigeon", 69, 3, "Pigeon_Body.png", {{720, 560}}, {2.5, 0}, {2, 3, 3.5}},

    {"Rabbit", 53, 3, "Rabbit_leg_upper_body.png", {{540, 300}}, {2.5, 0}, {2, 2.5, 3}},

    {"Raccon", 36, 3, "Raccon_body.png", {{220, 150}}, {2.5, 0}, {1.5, 2, 3}},

    {"Rat", 29, 2, "Rat_body.png", {{660, 300}}, {3, 0}, {3, 3, 3}},

    {"Rhino", 51, 2, "Rhino_Body.png", {{220, 380}}, {3, 0.3}, {1.8, 2, 3}},

    {"Rooster", 37, 3, "Rooster_body.png", {{600, 530}}, {2.5, 0}, {1.5, 2, 3}},

    {"Seagull", 71, 3, "Seagull_face.png", {{440, 520}}, {2.5, 0}, {2.5, 2.5, 4.5}},

    {"SeaHorse", 38, 3, "SeaHorse_Face.png", {{500, 170}}, {2.3, 0.3}, {1.5, 2, 3}},

    {"Seal", 72, 2, "Seal_Body.png", {{500, 620}}, {2.5, 0}, {2.5, 2.5, 3.5}},

    {"Sheep", 26, 3, "Sheep_body.png", {{700, 560}}, {3, 0.3}, {1.5, 2, 3}},

    {"Skunk", 58, 3, "Skunk_Body.png", {{430, 300}}, {2.5, 0}, {3, 3, 3}},

    {"Snail", 13, 3, "Snail_sheep.png", {{250, 300}}, {3, 0}, {2.6, 2.6, 2.6}},

    {"Snake", 47, 3, "Snake_body.png", {{150, 320}}, {2.5, 0}, {1.5, 2, 3}},

    {"Squirrel", 43, 2, "Squirrel__Body.png", {{230, 400}}, {2.5, 0}, {1.5, 2, 3}},

    {"Swordfish", 79, 3, "Swordfish_body_1.png", {{150, 400}}, {2.5, 0}, {3, 3, 3}},

    {"tarantula", 0, 0, "tarantula_Body.png", {}, {0, 0}, {2, 2, 2}},

    {"Taucan", 68, 3, "Taucan_Body.png", {{230, 540}}, {2.5, 0}, {3, 3, 3.5}},

    {"Tiger", 31, 3, "Tiger_Boady.png", {{200, 200}}, {3, 0.3}, {1.5, 1.9, 3.2}},

    {"Turtle", 40, 3, "Turtle_Head-with-Closed-Mouth.png", {{600, 600}}, {2.5, 0}, {3.2, 3.2, 3.2}},

    {"Walrus", 23, 3, "Walrus_Body_01.png", {{500, 255}}, {3, 0.3}, {2.7, 2.2, 3}},

    {"weasel", 22, 2, "weasel__0012_Body.png", {{700, 725}}, {3, 0}, {2.5, 2, 3}},

    {"Wildebeest", 52, 2, "Wildebeest_Body.png", {{700, 250}}, {2.5, 0.3}, {1.8, 2, 3}},

    {"Woodpeaker", 70, 3, "Woodpeaker_body1.png", {{518, 130}}, {2.5, 0}, {2.5, 2.5, 4.5}},

    {"Yaffle", 55, 2, "Yaffle_body.png", {{390, 300}}, {2.5, 0}, {1.5, 2, 3.5}},

    {"Zebra", 41, 2, "Zebra_Body.png", {{660, 300}}, {2.5, 0}, {2.5, 2.5, 3}},
};
// clang-format on
