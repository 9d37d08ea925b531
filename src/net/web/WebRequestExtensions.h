#pragma once

#include "net/web/JsonData.h"
#include "platform/HttpClient.h"

#include <functional>

namespace Com::Brenmoor {

/// How the client talks to its web services: the defaults of a request, and JSON in both directions. Main thread only.
class WebRequestExtensions {
public:
    using JsonCallback = std::function<void(const std::optional<JsonData>&)>;

    static constexpr TimeSpan DefaultTimeout = TimeSpan::FromSeconds(8);

    /// These make a request for `HttpClient::Send` or `JsonWebRequest`; they send nothing.
    static HttpRequest CreateDefaultGet(std::string url, std::string verb = "GET");
    static HttpRequest CreateDefaultPost(std::string url);

    /// `auth` is the user name, a colon and the password.
    static void SetBasicAuth(HttpRequest& request, std::string_view auth);

    /// Sends `post` as the JSON body and, in a later frame, gives `onLoad` what `ParseJson` makes of the reply.
    /// A routine may await the call that is returned.
    static HttpCall JsonWebRequest(HttpRequest request, const MessageDictionary& post, JsonCallback onLoad);

    /// The body of a successful reply, if it is a JSON object. Any other outcome is logged and gives nothing.
    static std::optional<JsonData> ParseJson(const HttpResponse& response);
};

} // namespace Com::Brenmoor
