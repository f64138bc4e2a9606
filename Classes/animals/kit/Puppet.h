// The vocabulary in which every animal is written.
#pragma once

#include "Globals.h"
#include "Layout.h"
#include "Prelude.h"
#include "kit/Body.h"
#include "kit/MouthState.h"
#include "kit/Moves.h"
#include "kit/RestPositions.h"
#include "kit/Touch.h"
#include "kit/Track.h"
#include "kit/Voice.h"
