#include "ImageChange.h"

namespace pellowen {

void ImageChange::begin(Playback& playback)
{
    playback.node.run(sequence(delay(static_cast<float>(duration())), animate({file_}, 0.1f)));
}

void ImageChange::finish(Playback& playback)
{
    // The separate action starts a frame after this one, but the next step must already see the new picture.
    if (auto* sprite = dynamic_cast<Sprite*>(&playback.node))
        sprite->showWholePicture(file_);
}

} // namespace pellowen
