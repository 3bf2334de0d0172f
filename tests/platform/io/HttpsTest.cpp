/*
 * Serves https on the loopback address with a certificate generated in memory and fetches from it
 * through clients with different trust settings. The certificate is both the server's identity
 * and, once saved as a PEM file, the authority that the second client is given. Each fetch blocks
 * its test by pumping the client until the callback has delivered a reply. The last step puts a
 * plain http server beside the https one, to see where a redirect between them ends.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "platform/core/Object.h"
#include "platform/io/HttpClient.h"
#include "platform/io/LoopbackServer.h"
#include "platform/io/TempFolder.h"

namespace tovik {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackServer;
using testing::TempFolder;

/// A certificate for 127.0.0.1 that signs itself, so that no authority of the system vouches for it.
struct SelfSigned {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;

    SelfSigned() {
        key = EVP_EC_gen("P-256");
        certificate = X509_new();
        // The version field counts from zero, so 2 means X.509 v3, the version that may carry the
        // extensions added below.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Validity starts an hour back, so a small difference between clocks does not make the
        // certificate not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer equal to subject, together with signing by its own key, is what makes the
        // certificate self-signed.
        X509_set_issuer_name(certificate, name);
        // An address in a URL is matched against the IP entries of the alternative names; the CN
        // alone would not do.
        extend(NID_subject_alt_name, "IP:127.0.0.1");
        extend(NID_basic_constraints, "critical,CA:TRUE");
        // Signing comes last because the signature covers every field and extension set above; a
        // later change would invalidate it.
        X509_sign(certificate, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    SelfSigned(const SelfSigned&) = delete;
    SelfSigned& operator=(const SelfSigned&) = delete;

    void extend(int nid, const char* value) {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        // The certificate stores a copy, so the extension is still ours to free. Position -1
        // appends it.
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }

    void save(const std::filesystem::path& file) const {
        FILE* out = std::fopen(file.c_str(), "w");
        PEM_write_X509(out, certificate);
        std::fclose(out);
    }
};

struct Owner : Object {};

// Replies arrive only through the callback, so the loop alternates a short wait with a poll until
// one is there. After ten seconds without a reply the caller gets a default-constructed HttpReply.
HttpReply fetch(HttpClient& client, const std::string& url) {
    auto owner = make<Owner>();
    std::optional<HttpReply> reply;
    client.send(HttpRequest::get(url), *owner, [&reply](const HttpReply& r) { reply = r; });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!reply && std::chrono::steady_clock::now() < deadline) {
        client.wait(20ms);
        client.poll();
    }
    return reply.value_or(HttpReply{});
}

TEST(Https, CertificatesAreCheckedAndAFailedCheckIsASecurityError) {
    SelfSigned identity;
    LoopbackServer server(std::make_unique<httplib::SSLServer>(identity.certificate, identity.key), "https");
    TempFolder folder;

    HttpClient trusting(folder.path());
    const HttpReply refused = fetch(trusting, server.url("/text"));
    EXPECT_EQ(refused.outcome, HttpReply::Outcome::SecurityError) << refused.error;
    EXPECT_TRUE(refused.body.empty());

    // The same server passes once its certificate is the authority the client trusts.
    identity.save(folder / "authority.pem");
    HttpSettings settings;
    settings.caFile = folder / "authority.pem";
    HttpClient vouched(folder.path(), settings);
    const HttpReply accepted = fetch(vouched, server.url("/text"));
    EXPECT_TRUE(accepted.ok()) << accepted.error;
    EXPECT_EQ(accepted.text(), "hello, world");

    // A redirect from https to plain http is refused: it would send the request in the clear.
    LoopbackServer plain;
    const HttpReply downgraded = fetch(vouched, server.url("/goto?to=" + plain.url("/text")));
    EXPECT_EQ(downgraded.outcome, HttpReply::Outcome::SecurityError) << downgraded.error;
    // The outcome alone would not show that nothing went out; the plain server's empty record
    // does.
    EXPECT_TRUE(plain.seen().empty());
}

} // namespace
} // namespace tovik
