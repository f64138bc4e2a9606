// The Java layer's request to make room for an ad banner, which the screens pick up in their next frame.
#pragma once

namespace pellowen {

/// Sets `ScalePixels` to the number plus 1, then `IsScaleWithAnimation`. Any thread may call it.
/// Null, like a text without digits, reads as 0; a number beyond 32 bits saturates.
void requestRescale(const char* decimal);

} // namespace pellowen
