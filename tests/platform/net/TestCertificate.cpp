/*
 * Builds a P-256 key and an X.509 certificate signed with that same key, in memory, and can write
 * the certificate out as PEM. `selfSigned` fills in every field and extension before it signs,
 * because the signature covers them. Ownership sits in the result from the start, so a throw
 * midway frees what was made.
 */
#include "TestCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace nettest {

namespace {

void addExtension(X509* certificate, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are the same certificate, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (extension == nullptr)
        throw std::runtime_error("Bad certificate extension " + value);
    // The certificate takes a copy, at the end of its list for -1, so the extension is still ours
    // to free.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

} // namespace

TestCertificate TestCertificate::selfSigned(const std::string& hostName) {
    TestCertificate result;
    result.key.reset(EVP_EC_gen("P-256"));
    result.certificate.reset(X509_new());
    X509* certificate = result.certificate.get();
    if (!result.key || certificate == nullptr)
        throw std::runtime_error("Could not make a test key");
    // The field counts from zero: 2 means version 3, the one that has extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from an hour ago until a day from now, so a small clock difference does no harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24L * 3600);
    X509_set_pubkey(certificate, result.key.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(hostName.c_str()), -1,
                               -1, 0);
    X509_set_issuer_name(certificate, name);
    addExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(certificate, NID_subject_alt_name, "DNS:" + hostName);
    if (X509_sign(certificate, result.key.get(), EVP_sha256()) == 0)
        throw std::runtime_error("Could not sign the test certificate");
    return result;
}

void TestCertificate::writePem(const std::string& path) const {
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr)
        throw std::runtime_error("Could not write " + path);
    PEM_write_X509(file, certificate.get());
    std::fclose(file);
}

} // namespace nettest
