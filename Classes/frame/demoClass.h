// What the game asks of the Java layer. A call whose Java method is missing does nothing.
#pragma once

namespace pellowen {

class demoClass {
public:
    static void QUIBPromotion_ShowMoreButton();
    static void QUIBPromotion_HideMoreButton();
    static void QUIBPromotion_ShowHomeScreenPopup(bool allowed);
    static void My_LanguageCodeIs(int languageID);
    static void ShowFullScreenAd();
    static void Open_Share_Sheet();
    /// Tells the Java layer of the back key on the title screen.
    static void getInstance();
};

} // namespace pellowen
