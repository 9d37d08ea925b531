#pragma once

#include "platform/HttpMessages.h"

#include <filesystem>
#include <memory>

struct curl_slist;

namespace Com::Brenmoor {

/// One request as a libcurl handle, gathering its response. Private to HttpClient.
class HttpTransfer {
public:
    /// Throws std::invalid_argument for a request that must not be sent.
    HttpTransfer(HttpRequest request, const std::filesystem::path& caFile);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    void* Handle() const { return handle.get(); }
    /// Takes the code with which libcurl ended the transfer.
    HttpResponse Finish(int resultCode);

private:
    template <typename Value>
    void Set(int option, Value value);
    void SetAddress();
    void SetMethodAndBody();
    void SetHeaders();
    void ReadHeaders();
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* transfer);

    HttpRequest request;
    HttpResponse response;
    bool bodyTooLarge = false;
    std::string errorText;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerLines;
    std::unique_ptr<void, void (*)(void*)> handle;
};

} // namespace Com::Brenmoor
