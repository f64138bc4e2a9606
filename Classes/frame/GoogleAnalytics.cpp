/*
 * Turns a screen name into the query string of one HTTP GET and writes whatever comes back to the
 * debug log. The host and the tracking identifier come from the settings, the size from the scene
 * manager, and the rest of the query is fixed. The answer changes no state of the layer and a
 * failed request isn't repeated, so a caller learns nothing of the outcome.
 */
#include "GoogleAnalytics.h"

#include "platform/Settings.h"
#include "scene/SceneManager.h"

#include <sstream>

namespace pellowen {

void GoogleAnalytics::call_google_analytics(const std::string& screenName)
{
    const std::string host = settings().getString("AnalyticsHost");
    const std::string trackingId = settings().getString("AnalyticsTrackingId");
    if (host.empty() || trackingId.empty())
        return;

    constexpr const char* applicationName = "Pellowen";
    const glm::ivec2 window = sceneManager().screenSize();
    std::ostringstream url;
    url << "http://" << host << "/collect?v=1&ul=en-us&t=appview";
    // A window of 1024 by 768 gives "&sr=1024x768".
    url << "&sr=" << window.x << 'x' << window.y;
    url << "&an=" << applicationName << "&a=448166238&tid=" << trackingId;
    url << "&aid=com.quorvel.pellowen&cid=" << applicationName << trackingId;
    url << "&_u=.sB&av=1.0.0&_v=ma1b3&cd=" << screenName << "&qt=2500&z=185";

    // The request keeps this layer until the answer, even when its screen is left first.
    httpClient().get({url.str(), "POST test1", [sender = shared_from_this()](const HttpResponse& response) {
                          onHttpRequestCompleted(response);
                      }});
}

void GoogleAnalytics::onHttpRequestCompleted(const HttpResponse& response)
{
    if (!response.tag.empty())
        logDebug("%s completed", response.tag.c_str());
    logDebug("response code: %ld", response.code);
    logDebug("response code: HTTP Status Code: %ld, tag = %s", response.code, response.tag.c_str());
    if (response.code == 200)
        logDebug("Success. Thank You");
    // The flag decides here, not the code: an answer other than 200 still has its body dumped if
    // the flag is set. A failed request logs its error text and stops before the dump.
    if (!response.succeeded) {
        logDebug("response failed");
        logDebug("error buffer: %s", response.error.c_str());
        return;
    }
    // Standard output belongs to the host.
    logDebug("Http Test, dump data: %s", response.body.c_str());
}

} // namespace pellowen
