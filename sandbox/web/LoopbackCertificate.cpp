#include "sandbox/web/LoopbackCertificate.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

constexpr long SecondsPerDay = 86'400;
constexpr long ValidDays = 365;

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("The sandbox could not make its certificate");
    }
}

} // namespace

LoopbackCertificate::LoopbackCertificate()
    : key(EVP_EC_gen("P-256"), EVP_PKEY_free), certificate(X509_new(), X509_free) {
    Require(key && certificate);
    X509* const made = certificate.get();
    X509_NAME* const name = X509_get_subject_name(made);
    const unsigned char commonName[] = "Talvane sandbox";
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);

    Require(X509_set_version(made, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(made), 1));
    // Starting a day back allows for a clock that runs behind; the whole span is 366 days.
    Require(X509_gmtime_adj(X509_getm_notBefore(made), -SecondsPerDay) &&
            X509_gmtime_adj(X509_getm_notAfter(made), ValidDays * SecondsPerDay));
    // The issuer is a copy of the subject, so the name must be filled in first.
    Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
            X509_set_issuer_name(made, name));
    // The certificate takes its own copy, and `address` still frees the original.
    Require(address && X509_add_ext(made, address.get(), -1));
    // Signing comes last, since the signature covers everything set above.
    Require(X509_set_pubkey(made, key.get()) && X509_sign(made, key.get(), EVP_sha256()));
}

void LoopbackCertificate::WritePem(const std::filesystem::path& file) const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> output(BIO_new_file(file.c_str(), "w"), BIO_free);
    Require(output && PEM_write_bio_X509(output.get(), certificate.get()));
}

} // namespace Com::Brenmoor::Talvane::Sandbox
