/*
 * Makes a fresh P-256 key and a localhost certificate signed with that same key, and returns both
 * as PEM text. A failed OpenSSL step throws through Check, and the owners free what was made so
 * far.
 */
#include "engine/rpc/localhost_certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

#include "engine/core/errors.h"

namespace Engine {
namespace {

constexpr long SecondsPerDay = 24 * 60 * 60;
constexpr long ValidDays = 3650;

void Check(bool succeeded) {
  if (!succeeded) throw InvalidOperationError("The localhost certificate could not be made.");
}

template <class T, class Free>
auto Owned(T* object, Free free) {
  Check(object != nullptr);
  return std::unique_ptr<T, Free>(object, free);
}

template <class Write>
std::string PemText(Write write) {
  const auto buffer = Owned(BIO_new(BIO_s_mem()), BIO_free);
  Check(write(buffer.get()));
  char* text = nullptr;
  // The text lies inside the buffer and has no terminating null, so it is copied by length before
  // the buffer is freed.
  const long length = BIO_get_mem_data(buffer.get(), &text);
  return {text, static_cast<std::size_t>(length)};
}

}  // namespace

LocalhostCertificate LocalhostCertificate::Generate() {
  const auto key = Owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto owned = Owned(X509_new(), X509_free);
  X509* certificate = owned.get();
  // Points into the certificate, which owns it: entries added here change the subject in place,
  // and it must not be freed.
  X509_NAME* name = X509_get_subject_name(certificate);
  const auto hosts = Owned(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"),
                           X509_EXTENSION_free);
  // Order matters: the issuer is copied from the name once that has its entry, and signing comes
  // last because it covers all the rest. Validity starts a day back, which tolerates a clock that
  // runs behind.
  Check(X509_set_version(certificate, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
        X509_gmtime_adj(X509_getm_notBefore(certificate), -SecondsPerDay) &&
        X509_gmtime_adj(X509_getm_notAfter(certificate), ValidDays * SecondsPerDay) &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1,
                                   -1, 0) &&
        X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key.get()) &&
        X509_add_ext(certificate, hosts.get(), -1) && X509_sign(certificate, key.get(), EVP_sha256()));
  return {PemText([&](BIO* out) { return PEM_write_bio_X509(out, certificate); }), PemText([&](BIO* out) {
            return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
          })};
}

}  // namespace Engine
