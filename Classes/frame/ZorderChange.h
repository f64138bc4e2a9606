// An action of no duration that moves its node to another z-order.
#pragma once

#include "Prelude.h"

namespace pellowen {

class ZorderChange : public CopyableStep<ZorderChange> {
public:
    static Action create(int z) { return ZorderChange(z); }

    void begin(Playback& playback) override { playback.node.setZ(z_); }

private:
    explicit ZorderChange(int z) : CopyableStep(0), z_(z) {}

    int z_;
};

} // namespace pellowen
