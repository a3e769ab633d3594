#pragma once
// Certificates made when the tests run, by the openssl command: a test
// authority and a server certificate it signed for 127.0.0.1, and a
// self-signed server certificate that no authority vouches for.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "download/ui/LocalServer.h"

namespace tw::test {

struct TTestCertificates {
  std::filesystem::path authority;  // the CA's certificate, for the fetcher
  TTlsIdentity signedServer;
  TTlsIdentity selfSigned;
};

inline void RunOpenssl(const std::string& arguments) {
  const std::string command = "openssl " + arguments + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl failed: " + arguments);
}

inline TTestCertificates MakeTestCertificates(const std::filesystem::path& folder) {
  const auto at = [&](const char* name) { return (folder / name).string(); };
  const std::string key = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 ";
  RunOpenssl("req -x509 " + key + "-keyout " + at("ca.key") + " -out " + at("ca.pem") +
             " -subj /CN=Tradewarden-Test-CA -addext basicConstraints=critical,CA:TRUE"
             " -addext keyUsage=critical,keyCertSign,cRLSign");
  RunOpenssl("req " + key + "-keyout " + at("server.key") + " -out " + at("server.csr") +
             " -subj /CN=127.0.0.1");
  {
    std::FILE* ext = std::fopen(at("server.ext").c_str(), "w");
    std::fputs("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n", ext);
    std::fclose(ext);
  }
  RunOpenssl("x509 -req -in " + at("server.csr") + " -CA " + at("ca.pem") + " -CAkey " +
             at("ca.key") + " -CAcreateserial -days 2 -out " + at("server.pem") + " -extfile " +
             at("server.ext"));
  RunOpenssl("req -x509 " + key + "-keyout " + at("self.key") + " -out " + at("self.pem") +
             " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1");
  return {
      folder / "ca.pem", {at("server.pem"), at("server.key")}, {at("self.pem"), at("self.key")}};
}

}  // namespace tw::test
