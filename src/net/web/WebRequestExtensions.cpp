#include "net/web/WebRequestExtensions.h"

#include "base/Format.h"
#include "base/Logger.h"
#include "net/messaging/Base64.h"

namespace Com::Brenmoor {
namespace {

const ILogger& Log() {
    return Logger::GetLogger<WebRequestExtensions>();
}

void LogFailure(const HttpResponse& response) {
    const std::string line = Format("Error Code:{0} url:{1} error:{2}", response.status, response.url, response.error);
    // Being offline is ordinary; a service that refuses a request is not.
    if (response.outcome == HttpOutcome::HttpError) {
        Log().Error(line);
    } else {
        Log().Info(line);
    }
}

} // namespace

HttpRequest WebRequestExtensions::CreateDefaultGet(std::string url, std::string verb) {
    return {.url = std::move(url), .method = std::move(verb), .timeout = DefaultTimeout};
}

HttpRequest WebRequestExtensions::CreateDefaultPost(std::string url) {
    return CreateDefaultGet(std::move(url), "POST");
}

void WebRequestExtensions::SetBasicAuth(HttpRequest& request, std::string_view auth) {
    request.headers["Authorization"] = "Basic " + ToBase64(auth);
}

HttpCall WebRequestExtensions::JsonWebRequest(HttpRequest request, const MessageDictionary& post, JsonCallback onLoad) {
    request.body = JsonData::Serlialize(post);
    request.headers["Content-Type"] = "application/json";
    return HttpClient::Send(std::move(request), [onLoad = std::move(onLoad)](const HttpResponse& response) {
        onLoad(ParseJson(response));
    });
}

std::optional<JsonData> WebRequestExtensions::ParseJson(const HttpResponse& response) {
    if (!response.Succeeded()) {
        LogFailure(response);
        return std::nullopt;
    }
    std::string reason = "Invalid json";
    try {
        if (JsonData json(response.body); json.IsValid()) {
            return json;
        }
    } catch (const MessageError& error) {
        reason = error.what();
    }
    Log().Error("Error (Invalid Json) url:" + response.url + " error:" + reason);
    return std::nullopt;
}

} // namespace Com::Brenmoor
