#include "kit/Voice.h"

#include "kit/Body.h"

namespace pellowen {

Voice::~Voice()
{
    if (cryLoops_)
        stopCry();
}

void Voice::cry()
{
    cryId_ = audio().playEffect(cryFile());
}

void Voice::loopCry()
{
    cryId_ = audio().loopEffect(cryFile());
    cryLoops_ = true;
}

void Voice::sayName() const
{
    audio().playEffect(numbered("CharacterName%d.mp3", number_));
}

void Voice::sayFact() const
{
    const int variant = static_cast<int>(random32() % facts_) + 1;
    audio().playEffect(numbered(numbered("sndPropAnim%d_%d.mp3", number_), variant));
}

std::string Voice::cryFile() const
{
    return numbered("SFX_Animal_Tap_%d.mp3", number_);
}

} // namespace pellowen
