// An animal's sounds, and the cycle in which taps play them.
#pragma once

#include "Prelude.h"
#include "kit/Touch.h"

namespace pellowen {

class Voice {
public:
    /// `number` is the one in the names of the animal's sound files.
    Voice(int number, int facts) : number_(number), facts_(facts) {}
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    /// A looping cry ends when its animal leaves the scene.
    ~Voice();

    /// Runs the animal's operation for the next sound: cry, name, fact. The level mode says the name itself.
    template <class Animal>
    void speakNext(Animal& animal)
    {
        if (soundStep_ == 1) {
            soundStep_ = 2;
            animal.AnimalSoundSFX();
        } else if (soundStep_ == 2 && !inLevelMode()) {
            soundStep_ = 3;
            animal.AnimalNameVocal();
        } else {
            soundStep_ = 1;
            animal.AnimalProperty();
        }
    }

    void cry();
    void loopCry();
    void stopCry() const { audio().stopEffect(cryId_); }
    void sayName() const;
    /// One of the facts, drawn anew each time.
    void sayFact() const;

private:
    std::string cryFile() const;

    int number_;
    int facts_;
    int soundStep_ = 1;
    EffectId cryId_ = 0;
    bool cryLoops_ = false;
};

} // namespace pellowen
