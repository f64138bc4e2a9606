#include "tarantula.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.75f;
constexpr std::array<float, 4> paddleAngles{10, 20, 10, 10};

} // namespace

void tarantula::init()
{
    addPart(this, "tarantula_Demo.png", {512, 384}, {.hidden = true});
    trunk_ = addBox(this, {650, 400}, {188, 201}, {.z = 1, .anchor = {0.5f, 0}});
    leftLegs_[3] = addPart(trunk_, "tarantula_L-Leg_4.png", {236, 227}, {.anchor = {0.85f, 0.2f}});
    leftLegs_[2] = addPart(trunk_, "tarantula_L-Leg_3.png", {258, 217}, {.anchor = {1, 0.45f}});
    leftLegs_[1] = addPart(trunk_, "tarantula_L-Leg_2.png", {194, 234}, {.anchor = {0.9f, 0.85f}});
    leftLegs_[0] = addPart(trunk_, "tarantula_L-Leg_1.png", {235, 93}, {.anchor = {0.9f, 0.3f}});
    rightLegs_[3] = addPart(trunk_, "tarantula_R_Leg_4.png", {414, 231}, {.anchor = {0.15f, 0.2f}});
    rightLegs_[2] = addPart(trunk_, "tarantula_R-Leg_3.png", {411, 196}, {.anchor = {0.1f, 0.3f}});
    rightLegs_[1] = addPart(trunk_, "tarantula_R_Leg_2.png", {450, 236}, {.anchor = {0.1f, 0.85f}});
    rightLegs_[0] = addPart(trunk_, "tarantula_R-Leg_1.png", {411, 102}, {.anchor = {0.1f, 0.35f}});
    addPart(trunk_, "tarantula_Body.png", {327, 258});
    addPart(trunk_, "tarantula_Face.png", {325, 170});
    leftFang_ = addPart(trunk_, "tarantula_L_Mouth_Part.png", {296, 140}, {.anchor = {0.65f, 0.9f}});
    rightFang_ = addPart(trunk_, "tarantula_R_mouth_Part.png", {350, 140}, {.anchor = {0.35f, 0.9f}});
    addPart(trunk_, "tarantula_L_White_Part.png", {275, 189});
    addPart(trunk_, "tarantula_R_Eye_White_Part.png", {372, 191});
    addPart(trunk_, "tarantula_L_Eye_Ball.png", {275, 199});
    addPart(trunk_, "tarantula_R_Eye_Ball.png", {375, 200});
    leftBlink_ = addPart(trunk_, "tarantula_Eyeblink_Left.png", {277, 192}, {.hidden = true});
    rightBlink_ = addPart(trunk_, "tarantula_Eyeblink_Right.png", {372, 194}, {.hidden = true});

    Idel_EB();
    setTouchEnabled(true);
}

void tarantula::Idel()
{
    // The idle comes back just as the last hop ends, and must not cut it short.
    breath_.play(trunk_, breathe({1, 1.035f}, stepTime));
    leftFang_->runAlone(forever(swing(-15, stepTime)));
    rightFang_->runAlone(forever(swing(15, stepTime)));
}

void tarantula::Idel_EB()
{
    Idel();
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->runAlone(forever(flash(0.2f), delay(2)));
}

void tarantula::touchBegan(Vec2 /*touch*/)
{
    Tap();
    setTouchEnabled(false);
    reschedule(&tarantula::set_touch, 2);
}

void tarantula::Tap()
{
    for (Sprite* fang : {leftFang_, rightFang_})
        fang->stopActions();
    trunk_->runAlone(repeat(3, jumpBy({0, 0}, 150, 1, 0.5f)));
    for (std::size_t pair = 0; pair < paddleAngles.size(); ++pair) {
        leftLegs_[pair]->runAlone(repeat(2, swing(paddleAngles[pair], 0.25f), delay(0.25f)));
        rightLegs_[pair]->runAlone(repeat(2, delay(0.25f), swing(-paddleAngles[pair], 0.25f)));
    }
    reschedule(&tarantula::Idel_EB, 1.5f);
}

} // namespace pellowen
