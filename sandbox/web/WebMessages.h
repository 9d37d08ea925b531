#pragma once

#include "net/messaging/MessageDictionary.h"

#include <map>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane::Sandbox {

struct WebRequest {
    std::string method;
    /// With its escapes resolved, and without the query.
    std::string path;
    /// The path and the query as they were sent.
    std::string target;
    std::map<std::string, std::string> query;
    std::string authorization;
    std::string body;
    /// The segments of the path that stand where the route has a `*`.
    std::vector<std::string> arguments;

    /// The body as a JSON object; empty when it is not one.
    MessageDictionary Json() const { return MessageDictionary::FromJson(body).value_or(MessageDictionary{}); }
};

struct WebResponse {
    static constexpr int Unauthorized = 401;
    static constexpr int NotFound = 404;
    static constexpr int InternalError = 500;
    static constexpr int Unavailable = 503;

    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
    /// A refusal in the body of a success: whatever the request changed is put back.
    bool isRefusal = false;

    static WebResponse Json(const MessageDictionary& object);
};

} // namespace Com::Brenmoor::Talvane::Sandbox
