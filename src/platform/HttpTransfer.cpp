/*
 * Translates an HttpRequest into options of a libcurl easy handle and the outcome back into an
 * HttpResponse. The constructor sets everything up and throws on a bad request; while the transfer
 * runs, libcurl passes the body to OnBody, and Finish then adds status, headers and outcome. The
 * handle points into this object's request, error buffer and header list, so the object must stay
 * in place while the handle lives.
 */
#include "platform/HttpTransfer.h"

#include "base/Utf8.h"
#include "platform/Url.h"

#include <curl/curl.h>
#include <stdexcept>

namespace Com::Brenmoor {
namespace {

constexpr long MaxRedirects = 8;
constexpr long FirstErrorStatus = 400;

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
        return false;
    }
    const std::string host = text;
    curl_free(text);
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

} // namespace

// curl_easy_setopt is variadic and converts nothing, so a value must already have the type that
// its option expects, hence 1L and curl_off_t.
template <typename Value>
void HttpTransfer::Set(int option, Value value) {
    if (const CURLcode result = curl_easy_setopt(handle.get(), static_cast<CURLoption>(option), value);
        result != CURLE_OK) {
        throw std::invalid_argument(curl_easy_strerror(result));
    }
}

HttpTransfer::HttpTransfer(HttpRequest toSend, const std::filesystem::path& caFile)
    : request(std::move(toSend)),
      errorText(CURL_ERROR_SIZE, '\0'),
      headerLines(nullptr, curl_slist_free_all),
      handle(curl_easy_init(), curl_easy_cleanup) {
    SetAddress();
    SetMethodAndBody();
    SetHeaders();
    if (!caFile.empty()) {
        // This replaces only the bundle; the system's folder of authorities is still searched.
        Set(CURLOPT_CAINFO, caFile.c_str());
    }
    // Keeps libcurl from using signals, which do not suit a program with several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_ERRORBUFFER, errorText.data());
    Set(CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    Set(CURLOPT_WRITEDATA, this);
}

void HttpTransfer::SetAddress() {
    if (!IsWebUrl(request.url)) {
        throw std::invalid_argument("Not an http or https address");
    }
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
    // A request that starts on https may only be redirected to https.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, UrlScheme(request.url) == "https" ? "https" : "http,https");
    if (IsLoopback(request.url)) {
        // A proxy named in the environment would reach its own loopback, not ours.
        Set(CURLOPT_PROXY, "");
    }
}

void HttpTransfer::SetMethodAndBody() {
    if (request.method == "POST" || !request.body.empty()) {
        // The explicit size lets the body hold zero bytes. libcurl does not copy the body; it
        // reads from the request kept here.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_POSTFIELDS, request.body.data());
    }
    // NOBODY keeps libcurl from waiting for a body that a HEAD reply lacks. CUSTOMREQUEST changes
    // only the verb, so a PUT with a body is set up like a POST and then renamed.
    if (request.method == "HEAD") {
        Set(CURLOPT_NOBODY, 1L);
    } else if (request.method != "POST") {
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
}

void HttpTransfer::SetHeaders() {
    // A name with nothing after the colon removes the header that libcurl would otherwise add
    // itself.
    headerLines.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : request.headers) {
        const std::string line = name + ": " + value;
        // A line break would end this header and start another.
        if (line.find_first_of("\r\n") != std::string::npos) {
            throw std::invalid_argument("A header holds a line break");
        }
        curl_slist_append(headerLines.get(), line.c_str());
    }
    Set(CURLOPT_HTTPHEADER, headerLines.get());
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const std::size_t bytes = size * count;
    // Checked before appending: with a limit of 100 and 90 bytes held, 10 more fit, but 11 abort
    // the transfer. The flag tells Finish why it failed.
    if (self.response.body.size() + bytes > self.request.bodyLimit) {
        self.bodyTooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    self.response.body.append(data, bytes);
    return bytes;
}

// Reads only the last response's headers, not those of redirects before it. If a name repeats, the
// last value stays.
void HttpTransfer::ReadHeaders() {
    constexpr int LastRequest = -1;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(handle.get(), CURLH_HEADER, LastRequest, header)) != nullptr) {
        response.headers[Utf8::ToLower(header->name)] = header->value;
    }
}

HttpResponse HttpTransfer::Finish(int resultCode) {
    const auto result = static_cast<CURLcode>(resultCode);
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    response.url = request.url;
    response.status = static_cast<int>(status);

    if (result != CURLE_OK) {
        // A partial body is not passed on.
        response.body.clear();
        response.outcome = bodyTooLarge ? HttpOutcome::BodyTooLarge : HttpOutcome::ConnectionError;
        response.error = bodyTooLarge ? "The reply is too large" : errorText.data();
        if (response.error.empty()) {
            response.error = curl_easy_strerror(result);
        }
        // The response is moved out, so Finish serves once per transfer.
        return std::move(response);
    }

    ReadHeaders();
    if (status >= FirstErrorStatus) {
        response.outcome = HttpOutcome::HttpError;
        response.error = "HTTP status " + std::to_string(status);
    } else {
        response.outcome = HttpOutcome::Success;
    }
    return std::move(response);
}

} // namespace Com::Brenmoor
