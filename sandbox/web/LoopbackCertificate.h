#pragma once

#include <filesystem>
#include <memory>
#include <openssl/x509.h>

namespace Com::Brenmoor::Talvane::Sandbox {

/// A new key and a self-signed certificate for 127.0.0.1. The key never leaves memory.
class LoopbackCertificate {
public:
    LoopbackCertificate();

    /// Writes the certificate for a client to trust.
    void WritePem(const std::filesystem::path& file) const;

    X509* Certificate() const { return certificate.get(); }
    EVP_PKEY* Key() const { return key.get(); }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key;
    std::unique_ptr<X509, decltype(&X509_free)> certificate;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
