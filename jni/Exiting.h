// Lets the host exit at any moment: a frame in flight ends before the GL driver is torn down, and the entry
// points that may draw do nothing after that.
#pragma once

#include <jni.h>

namespace pellowen {

/// The frames close as the JVM begins to die, while everything still stands: it goes on to exit in the C
/// runtime, which tears down the GL driver, with the rendering thread still running.
void closeFramesWhenTheVmDies(JavaVM* vm);

/// The frames close at exit too, for a JVM that doesn't tell its death. Call it with the GL driver loaded,
/// so that it comes before the teardown that the driver registered as it loaded.
void closeFramesAtExit();

/// Held for the body of an entry point that may draw. False once the frames are closed: then it returns.
class FramePass {
public:
    FramePass();
    FramePass(const FramePass&) = delete;
    FramePass& operator=(const FramePass&) = delete;
    ~FramePass();

    explicit operator bool() const { return open_; }

private:
    bool open_ = false;
};

} // namespace pellowen
