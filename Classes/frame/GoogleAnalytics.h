// The layer with which a screen reports that it was shown.
#pragma once

#include "Prelude.h"
#include "platform/HttpClient.h"

namespace pellowen {

class GoogleAnalytics : public Layer {
public:
    static Ref<GoogleAnalytics> create() { return make<GoogleAnalytics>(); }
    void init() override { setTouchEnabled(true); }

    /// Sends one hit and returns at once. Nothing is sent unless the publisher has stored both
    /// "AnalyticsHost" and "AnalyticsTrackingId" in the settings.
    void call_google_analytics(const std::string& screenName);

private:
    static void onHttpRequestCompleted(const HttpResponse& response);
};

} // namespace pellowen
