#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace nettest {

/// A self-signed certificate for one host name, made fresh for a test, and its key.
struct TestCertificate {
    struct KeyDeleter {
        void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    };
    struct CertificateDeleter {
        void operator()(X509* certificate) const { X509_free(certificate); }
    };
    std::unique_ptr<EVP_PKEY, KeyDeleter> key;
    std::unique_ptr<X509, CertificateDeleter> certificate;

    static TestCertificate selfSigned(const std::string& hostName);
    /// Writes the certificate as PEM to `path`, for a client to trust.
    void writePem(const std::string& path) const;
};

} // namespace nettest
