// The application object: start-up, and the way into the background and back.
#pragma once

#include "Application.h"
#include "Prelude.h"

namespace pellowen {

class GameApp : public Application {
public:
    bool startUp() override;
    void enterBackground() override;
    void enterForeground() override;

    /// The device language's position in `LanguageCodeTable`; English for one that isn't there.
    static int getCurrentLanguageID();
    /// Sets `LanguageID` to the language chosen in the application, or else to the device's.
    static void settleLanguage();
    static void ShowFullScreenAd();
};

} // namespace pellowen
